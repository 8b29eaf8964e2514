/*
 * Keeps the vehicle rolling while the player is in the lobby, and turns the first press into a
 * race. Before the press, each end event puts the follower on the second-to-last piece and appends
 * a loop piece. StartGame appends the main road and sets _isGameStart; from then on end events lay
 * no more road, and the second one enters GameRunningState.
 */
#include "race/state/GameReadyState.h"

#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/vehicle/SaveVehicleTable.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePositioner.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/RaceViews.h"
#include "race/camera/CameraCtrl.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "race/state/GameRunningState.h"
#include "race/track/MapManager.h"
#include "race/vehicle/BaseVehicleController.h"
#include "race/vehicle/MoveController.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_Level.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/bridge/KVItems.h"
#include "sdk/facade/EventLevel.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

// Clears both flags, so the state can be entered again for another race. Without a follower there
// is no subscription and no idle lap.
void GameReadyState::OnEnter() {
    _readyTimer = static_cast<float>(Engine::Time::unscaledTime());
    _isGameStart = false;
    _isPassOnce = false;
    GameManager* gm = Manager();
    _follower = gm ? gm->follower : nullptr;
    if (!_follower)
        return;
    PlaceOnSecondToLast();
    m_endHandler = _follower->onEndReached.Add([this](double) { OnEndReached(); });
}

// The unsubscribing comes before the IsCurrent test because it is needed on both ways out.
// ChangeStatus calls this while the state is still current; Shutdown has cleared the current state
// by then.
void GameReadyState::OnExit() {
    if (_follower && m_endHandler)
        _follower->onEndReached.Remove(m_endHandler);
    m_endHandler = 0;
    // Only a real change of state starts the level; a machine shut down with the scene (quit from the
    // lobby) leaves without one.
    if (!IsCurrent())
        return;
    GameData::startGameTime = static_cast<float>(Engine::Time::unscaledTime());
    Tally_Level::Report(Tally_Level::Level_status::start);
}

void GameReadyState::PlaceOnSecondToLast() {
    MapManager* map = MapManager::Instance();
    if (!map || !_follower)
        return;
    // The second-to-last piece leaves one piece of road in front of the vehicle.
    _follower->setSpline(map->GetPenultSpline());
    _follower->setFollowMode(Engine::SplineFollower::FollowMode::Uniform);
    _follower->setFollowSpeed(static_cast<float>(OperationManager::rc_vehicle_speed()));
    _follower->setWrapMode(Engine::SplineFollower::Wrap::Default);
    _follower->SetClipRange(0.0, 1.0);
    _follower->setFollow(true);
    _follower->Rebuild();
    _follower->Restart(0.0);
}

void GameReadyState::OnEndReached() {
    PlaceOnSecondToLast();
    // Loop pieces are laid before the press only. After it the main road has to stay the last
    // piece, because GameRunningState takes its road from GetLastSpline.
    if (!_isGameStart) {
        if (MapManager* map = MapManager::Instance())
            map->AppendLoopRoad();
        return;
    }
    // The first end after the press finishes the piece the vehicle was on when the player pressed.
    // The follower then runs one more piece, and the next end starts the run.
    if (!_isPassOnce) {
        _isPassOnce = true;
        return;
    }
    m_FSM->ChangeStatus<GameRunningState>();
}

void GameReadyState::StartGame() {
    // Further presses and calls from another state are ignored, so the main road is appended once
    // per entry.
    if (_isGameStart || !IsCurrent())
        return;
    // Set before the other work, as OnEndReached reads it to stop laying loop pieces.
    _isGameStart = true;
    GameManager* gm = Manager();
    if (MapManager* map = MapManager::Instance())
        map->AppendMainRoad();
    RaceViews::Get().CloseGarage();
    RaceViews::Get().StartRaceView();
    if (!gm)
        return;
    if (gm->camera)
        gm->camera->PlayCameraAni({});
    if (gm->move) {
        if (gm->move->positioner)
            gm->move->positioner->setEnabled(true);
        if (gm->move->mirrorPositioner)
            gm->move->mirrorPositioner->setEnabled(true);
    }
    const GameApp* app = GameApp::Instance();
    if (app && app->gameMode == GameMode::pvp)
        gm->ActiveCompetitor();

    // A recommended vehicle the player chose to try stays for the race; otherwise the equipped one drives.
    const bool tryingRecommended = gm->vehicle && gm->vehicle->vehicleID == gm->recommendVehicleId;
    // For example, with vehicle 7 on the track and 7 recommended, nothing is replaced; with 3 on
    // the track the equipped vehicle is loaded.
    if (!tryingRecommended && DBManager::vehicle()) {
        const int equipped = DBManager::vehicle()->equipedVehicleID.value();
        // The vehicle may arrive after the scene has gone, so the callback holds a Ref to the
        // manager and tests it instead of keeping the raw pointer.
        Engine::Ref<GameManager> manager(gm);
        gm->ReplaceVehicle(
            equipped,
            [manager, equipped](Engine::GameObject*) {
                GameManager* m = manager.get();
                if (!m || !m->vehicle)
                    return;
                // Works on the manager's present vehicle, not on one remembered from before the
                // replacement. The id is captured by value, so the saved skins belong to the
                // vehicle that was asked for.
                m->vehicle->ClearTrailParticle();
                const SaveVehicleTable saved = DBManager::vehicle()->GetSaveVehicleTable(equipped);
                m->vehicle->ChangeVehicleSkin(saved.vehicleSkinID);
                m->vehicle->ChangeTyreSkin(saved.tyreSkinID);
            },
            false, false);
    }
    SDKExtension::Report(Tally_Event::ue,
                         KVItems()
                             .Set(Tally_UE::scene, Tally_UE::StartupStr())
                             .Set(Tally_UE::ue_action, Tally_UE::game_start_click),
                         EventLevel::Level_10);
}

}  // namespace TempoDrive
