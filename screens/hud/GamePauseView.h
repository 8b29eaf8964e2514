#pragma once

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
}

namespace TempoDrive {

// The pause pop-up of a race sent to the background: restart (a new load of the race) or continue.
// Controls: "Main/BtnRestart", "Main/BtnContinue", and "Main/BtnHome" when the template offers it.
class GamePauseView : public NimbusFramework::BaseView {
public:
    Engine::Button* btnRestart = nullptr;
    Engine::Button* btnContinue = nullptr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void OnRestart();
    void OnContinue();
    // Back to the home screen.
    void OnReturnHome();
};

}  // namespace TempoDrive
