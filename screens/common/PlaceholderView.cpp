/*
 * Binds the close button once the base class has initialised; OnShow replaces the kept arguments
 * before starting the opening animation, so openArgs reflects the latest show.
 */
#include "screens/common/PlaceholderView.h"

#include "engine/ui/Button.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void PlaceholderView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnClose"), [this] { Close(); });
}

void PlaceholderView::OnShow(const NimbusFramework::ViewArgs& args) {
    m_openArgs = args;
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

}  // namespace TempoDrive
