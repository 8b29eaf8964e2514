/*
 * Wires the two buttons and records that the introduction has been seen. Trying opens the match
 * view first and closes this one from the callback, so the panel stays up until the next view is
 * there.
 */
#include "screens/pvp/TryPVPView.h"

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/view/UISystem.h"
#include "screens/common/ViewControls.h"
#include "screens/pvp/PVPMatchView.h"

namespace TempoDrive {

void TryPVPView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    _btnClose = ViewControls::Find<Engine::Button>(this, "Main/BtnClose");
    _btnTry = ViewControls::Find<Engine::Button>(this, "Main/BtnTry");
    ViewControls::OnClick(_btnClose, [this] { Close(); });
    ViewControls::OnClick(_btnTry, [this] { OnClickTry(); });
    // Cleared on opening, so closing without trying counts as seen too.
    DBManager::userInfo()->firstOpenTryPVPDialog.setValue(false);
}

void TryPVPView::OnShow(const NimbusFramework::ViewArgs& args) {
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void TryPVPView::OnClickTry() {
    // The view may be gone before the callback runs, so it is checked there.
    Engine::Ref<TryPVPView> self(this);
    NimbusFramework::UISystem::Instance()->Open<PVPMatchView>([self](PVPMatchView*) {
        if (self.valid())
            self.get()->Close();
    });
}

}  // namespace TempoDrive
