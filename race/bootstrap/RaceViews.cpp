#include "race/bootstrap/RaceViews.h"

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "framework/view/UISystem.h"
#include "screens/garage/VehicleEditView.h"
#include "screens/home/HomeView.h"
#include "screens/hud/GameView.h"
#include "screens/setting/RateView.h"
#include "screens/settlement/InfiniteSettlementView.h"
#include "screens/settlement/PVPSettlementView.h"
#include "screens/settlement/SettlementView.h"
#include "screens/system/TipsView.h"

namespace TempoDrive {

namespace {

NimbusFramework::UISystem* Ui() {
    return NimbusFramework::UISystem::Instance();
}

GameView* RaceView() {
    NimbusFramework::UISystem* ui = Ui();
    // Get logs a missing view as an error; the race runs without its view in some set-ups.
    return ui && ui->Contains<GameView>() ? ui->Get<GameView>() : nullptr;
}

}  // namespace

void RaceViews::OpenTips() {
    if (auto* ui = Ui())
        ui->Open<TipsView>();
}

void RaceViews::CloseRate() {
    if (auto* ui = Ui(); ui && ui->Contains<RateView>())
        ui->Close<RateView>();
}

void RaceViews::OpenRaceView() {
    if (auto* ui = Ui())
        ui->Open<GameView>([](GameView* view) {
            const UserInfoDB* user = DBManager::userInfo();
            if (user && user->isNewUser.value())
                view->NoviceGuide();
            else
                view->PlayVehicleSkinBtnFirstShowAnim();
        });
}

void RaceViews::StartRaceView() {
    if (GameView* view = RaceView())
        view->StartGame();
}

void RaceViews::UpdateMusicProgress(float progress) {
    if (GameView* view = RaceView())
        view->UpdateMusicProgress(progress);
}

void RaceViews::UpdateStar() {
    if (GameView* view = RaceView())
        view->UpdateStar();
}

void RaceViews::PlayInfiniteTip(const std::string& musicName) {
    if (GameView* view = RaceView())
        view->PlayInfiniteTip(musicName);
}

void RaceViews::CloseGarage() {
    if (auto* ui = Ui(); ui && ui->Contains<VehicleEditView>())
        ui->Close<VehicleEditView>();
}

void RaceViews::OpenSettlement(GameMode mode) {
    auto* ui = Ui();
    if (!ui)
        return;
    switch (mode) {
        case GameMode::default_song:
            ui->Open<SettlementView>();
            break;
        case GameMode::infinite:
            ui->Open<InfiniteSettlementView>();
            break;
        case GameMode::pvp:
            ui->Open<PVPSettlementView>();
            break;
    }
}

void RaceViews::OpenHome() {
    if (auto* ui = Ui())
        ui->Open<HomeView>([](HomeView*) {
            if (auto* u = Ui())
                u->CloseExclude<HomeView>();
        });
}

}  // namespace TempoDrive
