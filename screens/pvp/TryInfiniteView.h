#pragma once

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
}

namespace TempoDrive {

// The invitation to try the infinite mode, opened once by the win screen. Empty argument list.
// Template "UI/UIView/TryInfiniteView.tpl": "Main/BtnClose" (closes without a sound) and
// "Main/BtnTryInfinite" (starts an infinite run through the loading screen).
class TryInfiniteView : public NimbusFramework::BaseView {
public:
    Engine::Button* m_BtnClose = nullptr;
    Engine::Button* m_BtnTryInfinite = nullptr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnClickTryInfinite();
};

}  // namespace TempoDrive
