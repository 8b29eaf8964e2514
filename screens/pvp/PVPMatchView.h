#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// Matchmaking for a PVP race: invents the opponent ("player" and a number, a random head 1 to 4), shows
// both heads on turning backgrounds with the elapsed time as mm:ss, and after a random 3 to 5 s starts the
// PVP race through the loading screen. Empty argument list.
//
// Template "UI/UIView/PVPMatchView.tpl". Controls: "Main/Player/HeadBg" and "Main/Enemy/HeadBg" (turning),
// "Main/Player/ImgHead", "Main/Enemy/ImgHead", "Main/Player/TxtName", "Main/Enemy/TxtName",
// "Main/TxtMatchTime", "Main/BtnExit".
class PVPMatchView : public NimbusFramework::BaseView {
public:
    static constexpr float kMinWait = 3.0f;
    static constexpr float kMaxWait = 5.0f;

    Engine::Transform* _trsPlayerHeadBg = nullptr;
    Engine::Transform* _trsEnemyHeadBg = nullptr;
    Engine::Image* _imgPlayer1Head = nullptr;
    Engine::Image* _imgPlayer2Head = nullptr;
    Engine::Text* _txtMatchTime = nullptr;
    Engine::Text* _txtPlayer1Name = nullptr;
    Engine::Text* _txtPlayer2Name = nullptr;
    Engine::Button* _btnExit = nullptr;
    float _matchTimer = 0.0f;
    float _ratateSpeed = 60.0f;  // degrees per second
    float _targetMatchTime = 0.0f;

    // "{0:00}:{1:00}" of whole minutes and seconds: 65.7 s reads "01:05".
    static std::string FormatTime(float seconds);

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void Update() override;

    void StartGame();
    void OnClickExit();

    bool matchPending() const { return m_pending; }

private:
    Engine::RoutineHandle m_startTimer;
    bool m_pending = false;
};

}  // namespace TempoDrive
