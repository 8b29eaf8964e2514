/*
 * Plays the finish of a race: the follower is sent along the track's end path, and reaching its
 * end triggers the clean-up, the effects and the camera pose, then a delayed change to the
 * settlement. OnEnter subscribes to the follower's end event, and OnEndReached drops that
 * subscription before doing its work. Without an end path the same work runs at once, so the race
 * still gets to its settlement.
 */
#include "race/state/GameEndState.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/spline/SplineFollower.h"
#include "framework/audio/AudioSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "race/bootstrap/AssetName.h"
#include "race/camera/CameraCtrl.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "race/state/GameSettlementState.h"
#include "race/track/MapManager.h"
#include "race/vehicle/BaseVehicleController.h"
#include "race/vehicle/MoveController.h"

namespace TempoDrive {

namespace {

constexpr float kEndPathSeconds = 0.25f;
const glm::vec3 kCameraEndPosition{0.0f, 3.0f, -10.0f};
const glm::vec3 kCameraEndEuler{10.0f, 0.0f, 0.0f};
constexpr float kCameraEndFov = 68.5f;

// Takes its parameters by value because the coroutine outlives the call that starts it.
Engine::Routine SettleLater(GameFSM* fsm, std::weak_ptr<int> life, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    // fsm is a raw pointer, so the token is tested after the wait and before fsm is touched; an
    // expired token ends the routine with no state change.
    if (!life.expired())
        fsm->ChangeStatus<GameSettlementState>();
}

}  // namespace

void GameEndState::OnEnter() {
    GameManager* gm = Manager();
    MapManager* map = MapManager::Instance();
    if (!gm || !gm->follower)
        return;
    Engine::SplineFollower* follower = gm->follower;
    // Calling OnEndReached from here works because ChangeStatus makes this state current before
    // OnEnter, so its IsCurrent test passes. m_endHandler is still 0, so nothing is unsubscribed.
    if (!map || !map->endPath()) {
        Engine::Log::Error("GameEndState: 没有终点路径");
        OnEndReached();
        return;
    }
    follower->setSpline(map->endPath());
    // Time mode fixes the duration instead of the speed: the path takes 0.25 s however long it is.
    follower->setFollowMode(Engine::SplineFollower::FollowMode::Time);
    follower->setFollowDuration(kEndPathSeconds);
    follower->setWrapMode(Engine::SplineFollower::Wrap::Default);
    follower->SetClipRange(0.0, 1.0);
    follower->setFollow(true);
    m_endHandler = follower->onEndReached.Add([this](double) { OnEndReached(); });
    follower->Rebuild();
    follower->Restart(0.0);
}

void GameEndState::OnEndReached() {
    GameManager* gm = Manager();
    if (!gm || !IsCurrent())
        return;
    if (gm->follower && m_endHandler)
        gm->follower->onEndReached.Remove(m_endHandler);
    // Zero means "not subscribed", so the later OnExit does not remove the handler a second time.
    m_endHandler = 0;

    gm->DeletedMirror();
    gm->DeletedCompetitor();
    if (BaseVehicleController* vehicle = gm->vehicle) {
        vehicle->ChangeWheelState(false);
        if (vehicle->vfx_Trail)
            vehicle->vfx_Trail->SetActive(false);
        if (vehicle->vfx_sprint)
            vehicle->vfx_sprint->SetActive(false);
    }
    if (gm->changeEffect)
        gm->changeEffect->SetActive(false);
    if (gm->move) {
        gm->move->PlayEndRotationAnimation();
        gm->move->CenteredPlayerVehicle(false);
    }
    if (auto* audio = NimbusFramework::AudioSystem::Instance())
        audio->PlayAudio(AssetName::sfx_drift);
    NimbusFramework::EventCenter::Broadcast(EventName::ShowFirework);
    if (CameraCtrl* camera = gm->camera) {
        if (Engine::Camera* raceCamera = camera->gameCamera()) {
            Engine::Transform* t = raceCamera->transform();
            // The pose is relative to the camera's parent, not to the world.
            t->setLocalPosition(kCameraEndPosition);
            t->setLocalEulerAngles(kCameraEndEuler);
        }
        camera->SetCameraFOV(kCameraEndFov, false);
    }
    gm->StartRoutine(SettleLater(m_FSM, lifeToken(), kSettlementDelay));
}

// Matters when the state is left before the end path is finished; after OnEndReached the handler
// is already 0.
void GameEndState::OnExit() {
    GameManager* gm = Manager();
    if (gm && gm->follower && m_endHandler)
        gm->follower->onEndReached.Remove(m_endHandler);
    m_endHandler = 0;
}

}  // namespace TempoDrive
