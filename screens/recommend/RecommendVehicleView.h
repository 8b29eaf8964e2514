#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace TempoDrive {

// Offers a vehicle the player does not own for the coming race, counts down and closes by itself.
// Argument 0: the vehicle id (int). The countdown text (text 10215) steps once a second; the close itself
// waits m_autoCloseTime seconds of unscaled time, so it comes even while the game is paused.
//
// Template "UI/UIView/RecommendVehicleView.tpl", entry {"type": "View", "class": "RecommendVehicleView",
// "autoCloseTime": 5}. Controls: "Main/ImgVehicle", "Main/BtnTryVehicle", "Main/BtnCancel",
// "Main/TxtAutoClose".
class RecommendVehicleView : public NimbusFramework::BaseView {
public:
    Engine::Image* imgVehicle = nullptr;
    Engine::Button* btnTryVehicle = nullptr;
    Engine::Button* btnCancel = nullptr;
    Engine::Text* autoCloseMsgText = nullptr;
    int m_VehicleID = 0;
    int m_autoCloseTime = 5;  // seconds

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnClose() override;

    void OnClickTryVehicle();
    void OnClickCancel();

    static void RegisterLayoutComponent();

private:
    void StartCountdown(int seconds);

    Engine::RoutineHandle m_countdown;
    Engine::TweenPtr m_autoClose;
    bool m_replacing = false;
};

}  // namespace TempoDrive
