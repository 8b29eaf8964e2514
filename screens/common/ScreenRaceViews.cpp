/*
 * Forwards race events to the screens. Opening and closing go to UISystem, or to NetErrorView for
 * network errors, and the calls made here do nothing when there is no UISystem instance. Updates
 * of the running race go through WithRaceView, which looks GameView up again and drops the call
 * when it is absent. Dropped updates are not queued, so OpenRaceView has to come before
 * StartRaceView and the updates that follow it.
 */
#include "screens/common/ScreenRaceViews.h"

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/GameObject.h"
#include "framework/view/UISystem.h"
#include "screens/garage/VehicleEditView.h"
#include "screens/home/HomeView.h"
#include "screens/hud/ChargeComponent.h"
#include "screens/hud/GamePauseView.h"
#include "screens/hud/GameView.h"
#include "screens/setting/RateView.h"
#include "screens/settlement/InfiniteSettlementView.h"
#include "screens/settlement/PVPSettlementView.h"
#include "screens/settlement/ReviveView.h"
#include "screens/settlement/SettlementView.h"
#include "screens/system/NetErrorView.h"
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

// Runs the call before returning, or not at all. PlayInfiniteTip and ShowFlyRhythm capture their
// parameters by reference on the strength of this; deferring the call would leave those references
// dangling.
template <class Call>
void WithRaceView(Call call) {
    if (GameView* view = RaceView())
        call(*view);
}

// A null gauge drops the value, so a race view without that gauge still handles its other updates.
void SetProgress(ChargeComponent* gauge, float progress) {
    if (gauge)
        gauge->SetProgress(progress);
}

void SetActive(ChargeComponent* gauge, bool active) {
    if (gauge)
        gauge->gameObject()->SetActive(active);
}

}  // namespace

void ScreenRaceViews::OpenTips() {
    if (auto* ui = Ui())
        ui->Open<TipsView>();
}

// Contains is asked first, so closing a view the system does not hold is a quiet no-op.
void ScreenRaceViews::CloseRate() {
    if (auto* ui = Ui(); ui && ui->Contains<RateView>())
        ui->Close<RateView>();
}

void ScreenRaceViews::CloseGarage() {
    if (auto* ui = Ui(); ui && ui->Contains<VehicleEditView>())
        ui->Close<VehicleEditView>();
}

void ScreenRaceViews::OpenHome() {
    if (auto* ui = Ui())
        ui->Open<HomeView>([](HomeView*) {
            // The other views are closed from Home's callback rather than straight after Open, so
            // they are not taken away before Home has been opened. The system is looked up again
            // instead of captured, as the instance may have changed by then.
            if (auto* u = Ui())
                u->CloseExclude<HomeView>();
        });
}

void ScreenRaceViews::OpenSettlement(GameMode mode) {
    auto* ui = Ui();
    if (!ui)
        return;
    // There is no default case: a mode outside these three opens no settlement screen.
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

void ScreenRaceViews::OpenNetworkError(int argument) {
    NetErrorView::OpenWith(argument);
}

void ScreenRaceViews::OpenRaceView() {
    if (auto* ui = Ui())
        ui->Open<GameView>([](GameView* view) {
            // Read inside the callback, so the choice follows the flag as it stands when the view
            // opens. With no user record the player is treated as an existing one and gets the
            // skin button animation, not the guide.
            const UserInfoDB* user = DBManager::userInfo();
            if (user && user->isNewUser.value())
                view->NoviceGuide();
            else
                view->PlayVehicleSkinBtnFirstShowAnim();
        });
}

void ScreenRaceViews::StartRaceView() {
    WithRaceView([](GameView& view) { view.StartGame(); });
}

void ScreenRaceViews::UpdateMusicProgress(float progress) {
    WithRaceView([progress](GameView& view) { view.UpdateMusicProgress(progress); });
}

void ScreenRaceViews::UpdateStar() {
    WithRaceView([](GameView& view) { view.UpdateStar(); });
}

void ScreenRaceViews::PlayInfiniteTip(const std::string& musicName) {
    WithRaceView([&musicName](GameView& view) { view.PlayInfiniteTip(musicName); });
}

void ScreenRaceViews::UpdatePlayerScore() {
    WithRaceView([](GameView& view) { view.UpdatePlayerScore(); });
}

void ScreenRaceViews::ShowPickUp(int type, int streak, int gained, float delaySeconds) {
    WithRaceView([=](GameView& view) { view.ShowPickUp(type, streak, gained, delaySeconds); });
}

void ScreenRaceViews::UpdateCompetitorPvpScore() {
    WithRaceView([](GameView& view) { view.UpdateCompetitorPVPScore(); });
}

void ScreenRaceViews::UpdateLife() {
    WithRaceView([](GameView& view) { view.UpdateLife(); });
}

void ScreenRaceViews::UpdateKeyNumber() {
    WithRaceView([](GameView& view) { view.UpdateKeyNumber(); });
}

void ScreenRaceViews::ShowTips(int type, int streak) {
    WithRaceView([type, streak](GameView& view) { view.ShowTips(type, streak); });
}

void ScreenRaceViews::ShowFlyRhythm(int type, const glm::vec3& worldPosition) {
    WithRaceView([type, &worldPosition](GameView& view) { view.ShowFlyRhythm(type, worldPosition); });
}

void ScreenRaceViews::ShowDarkField() {
    WithRaceView([](GameView& view) { view.ShowDarkField(); });
}

void ScreenRaceViews::ShowChargeCompleted() {
    WithRaceView([](GameView& view) { view.ShowChargeCompleted(); });
}

// Fill and remaining sprint go to two separate gauges. Writing a value does not show its gauge;
// ShowSprintGauge decides which one is active.
void ScreenRaceViews::SetChargeFill(float fill) {
    WithRaceView([fill](GameView& view) { SetProgress(view.chargeNode1, fill); });
}

void ScreenRaceViews::SetSprintLeft(float remaining) {
    WithRaceView([remaining](GameView& view) { SetProgress(view.chargeNode2, remaining); });
}

// Switches both gauges in one call so that they never stay active together: true hides chargeNode1
// and shows chargeNode2, false does the reverse.
void ScreenRaceViews::ShowSprintGauge(bool sprinting) {
    WithRaceView([sprinting](GameView& view) {
        SetActive(view.chargeNode1, !sprinting);
        SetActive(view.chargeNode2, sprinting);
    });
}

void ScreenRaceViews::OpenPause() {
    if (auto* ui = Ui())
        ui->Open<GamePauseView>();
}

void ScreenRaceViews::OpenRevive() {
    if (auto* ui = Ui())
        ui->Open<ReviveView>();
}

}  // namespace TempoDrive
