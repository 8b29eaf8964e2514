#pragma once

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
}

namespace TempoDrive {

// The introduction to PVP, shown once before the first match (it clears firstOpenTryPVPDialog). Empty
// argument list. Template "UI/UIView/TryPVPView.tpl": "Main/BtnClose", "Main/BtnTry" (goes to matching).
class TryPVPView : public NimbusFramework::BaseView {
public:
    Engine::Button* _btnClose = nullptr;
    Engine::Button* _btnTry = nullptr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnClickTry();
};

}  // namespace TempoDrive
