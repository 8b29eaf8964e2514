/*
 * Bridges two songs of an infinite run: it raises the speed, starts loading the next song and
 * keeps the vehicle moving from one road piece to the next. When the song is loaded, its callback
 * appends the main road. Each end event moves the follower on, and once the manager is ready and
 * the follower stands on the main road, control goes to GameRunningState.
 */
#include "race/state/GameInterludeState.h"

#include <cmath>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/operation/OperationManager.h"
#include "engine/core/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "race/bootstrap/RaceViews.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "race/state/GameRunningState.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/MapManager.h"

namespace TempoDrive {

namespace {
// Speed gained by each song of an infinite run (the race manager clamps the total).
constexpr float kSpeedStep = 0.07f;
// Compared with the name of the road piece's game object, so the two must stay equal or the
// interlude does not hand over to the run.
constexpr const char* kMainRoadName = "MainRoad";
}  // namespace

void GameInterludeState::OnEnter() {
    GameManager* gm = Manager();
    MapManager* map = MapManager::Instance();
    m_Follower = gm ? gm->follower : nullptr;
    if (!gm || !map || !m_Follower || !gm->musicMedia)
        return;
    gm->playCounter += 1;
    gm->setPlaySpeed(gm->PlaySpeed() + kSpeedStep);
    // Uses the speed read back from the manager, so the clamp counts. From 1.05 a step gives 1.12;
    // with a vehicle speed of 30 that is 33.6, rounded to 34.
    gm->baseMoveSpeed = static_cast<int>(
        std::lround(gm->PlaySpeed() * static_cast<float>(OperationManager::rc_vehicle_speed())));
    // With no current song an empty id is passed. If no next song comes back, the current one is
    // kept and loaded again.
    Music* next = MusicManager::Instance()->GetNextMusic(gm->music ? gm->music->id : std::string());
    if (next)
        gm->music = next;
    gm->DeletedMirror();
    if (gm->music)
        RaceViews::Get().PlayInfiniteTip(gm->music->displayName());
    map->ChangeThemeColor(false);

    // A new number per entry: a load started by an earlier entry finds a different m_generation
    // and appends no road.
    const int generation = ++m_generation;
    std::weak_ptr<int> life = lifeToken();
    if (gm->music) {
        gm->musicMedia->Init(
            *gm->music,
            [this, life, generation] {
                if (life.expired() || generation != m_generation)
                    return;
                if (MapManager* m = MapManager::Instance()) {
                    m->climaxEffectSwitch(false);
                    m->AppendMainRoad();
                }
            },
            gm->PlaySpeed());
    }

    MoveToNextSegment();
    m_endHandler = m_Follower->onEndReached.Add([this](double) { OnEndReached(); });
}

// Puts the follower at the start of the next road piece. The running state left it in Time mode,
// so Uniform mode and the new base speed are set here.
void GameInterludeState::MoveToNextSegment() {
    MapManager* map = MapManager::Instance();
    GameManager* gm = Manager();
    if (!map || !gm || !m_Follower)
        return;
    Engine::SplineComputer* next = map->GetNextSpline();
    if (!next) {
        // Never let the vehicle stop at the end of the last piece.
        map->AppendLoopRoad();
        next = map->GetNextSpline();
    }
    // If there is still no piece after the append, the follower keeps its spline and restarts on
    // it.
    if (next)
        m_Follower->setSpline(next);
    m_Follower->setFollowMode(Engine::SplineFollower::FollowMode::Uniform);
    m_Follower->setFollowSpeed(static_cast<float>(gm->baseMoveSpeed));
    m_Follower->setWrapMode(Engine::SplineFollower::Wrap::Default);
    m_Follower->SetClipRange(0.0, 1.0);
    m_Follower->setFollow(true);
    m_Follower->Rebuild();
    m_Follower->Restart(0.0);
}

void GameInterludeState::OnEndReached() {
    // Moves on first, so the name test below sees the piece just entered and the run begins at the
    // start of the main road.
    MoveToNextSegment();
    GameManager* gm = Manager();
    MapManager* map = MapManager::Instance();
    if (!gm || !map)
        return;
    // Until the manager is ready, one more loop piece is laid per piece passed, which keeps road
    // ahead of the vehicle.
    if (!gm->isReady) {
        map->AppendLoopRoad();
        return;
    }
    Engine::SplineComputer* on = m_Follower ? m_Follower->spline() : nullptr;
    if (on && on->gameObject()->name() == kMainRoadName)
        m_FSM->ChangeStatus<GameRunningState>();
}

void GameInterludeState::OnExit() {
    if (m_Follower && m_endHandler)
        m_Follower->onEndReached.Remove(m_endHandler);
    m_endHandler = 0;
}

}  // namespace TempoDrive
