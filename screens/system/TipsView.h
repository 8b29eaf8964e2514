#pragma once

#include <deque>
#include <string>

#include "framework/view/BaseView.h"

namespace Engine {
class Text;
}

namespace TempoDrive {

class UIAnimation;

// The toast line: short messages shown one after the other on the Tip layer. Opened once after login and
// never closed; other code reaches it through UISystem::Get<TipsView>() or LocalizationManager::Tip.
// Controls: "Toast" (the animation "Show", whose end event "ReadyDone" frees the line) and
// "Toast/TxtMessage".
class TipsView : public NimbusFramework::BaseView {
public:
    // Further copies of a shown message that directly follow it and are dropped with it.
    static constexpr int kMaxDroppedRepeats = 5;

    UIAnimation* animation = nullptr;
    Engine::Text* txtMessage = nullptr;
    std::deque<std::string> messageQueue;
    bool isReady = true;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnDispose() override;
    void Update() override;

    void ShowTips(const std::string& msg);
    // The toast's animation ended.
    void ReadyDone();
};

}  // namespace TempoDrive
