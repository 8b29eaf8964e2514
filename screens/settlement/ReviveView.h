#pragma once

#include <memory>

#include "engine/tween/Sequence.h"
#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace TempoDrive {

// The second chance after the last life: a ring counts down (unscaled time; the race is paused), the video
// button revives with one life after a watched rewarded video, the cancel button or the end of the count
// settles the race as lost. Opened with no arguments by the race manager.
//
// Controls: "Main/BtnConfirm" (video), "Main/BtnCancel", "Main/Ring/ImgFill"; "countDownValue" (seconds)
// is read from the view's entry in the template.
class ReviveView : public NimbusFramework::BaseView {
public:
    Engine::Button* btnConfirm = nullptr;
    Engine::Button* btnCancel = nullptr;
    Engine::Image* imgFill = nullptr;
    float countDownValue = 5.0f;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnDispose() override;

    void OnConfirm();
    void OnCancel();
    // The countdown ran out or the player gave up.
    void Decline();
    // The rewarded video was watched.
    void OnVideoSuccess();

    bool countingDown() const;
    // Rewarded videos requested by this view.
    int videoRequests() const { return m_videoRequests; }

    static void RegisterLayoutComponent();

private:
    std::shared_ptr<Engine::Sequence> m_countDown;
    bool m_confirmClicked = false;
    bool m_cancelClicked = false;
    bool m_finished = false;
    int m_videoRequests = 0;
};

}  // namespace TempoDrive
