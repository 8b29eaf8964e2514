#include "screens/garage/VehicleEditView.h"

#include "framework/view/UISystem.h"
#include "screens/hud/GameView.h"

namespace TempoDrive {

void VehicleEditView::OnClose() {
    auto* ui = NimbusFramework::UISystem::Instance();
    if (ui && ui->Contains<GameView>())
        if (GameView* game = ui->Get<GameView>())
            game->ChangeFingerMoveState(true);
}

}  // namespace TempoDrive
