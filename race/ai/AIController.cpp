/*
 * Moves the competitor's rig along the road and across it. Race events switch the spline follower
 * on and off, while each Update first matches the speed to the road's length and then, in a PVP
 * race with a competitor, steers. Steering eases a lateral value toward the map's current
 * position, and that value drives the positioner, the skin's lean and the direction reported to
 * the vehicle. SetAISpline needs the follower assigned beforehand, as it returns without effect
 * otherwise. OnDestroy undoes the registrations made by Awake and SetAISpline.
 */
#include "race/ai/AIController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePositioner.h"
#include "framework/events/CallBack.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "race/manager/GameManager.h"
#include "race/track/MapManager.h"
#include "race/vehicle/BaseVehicleController.h"

namespace TempoDrive {

void AIController::Awake() {
    NimbusFramework::EventCenter::AddListener(EventName::GameRun,
                                              NimbusFramework::CallBack<>(this, &AIController::OnGameRun));
    NimbusFramework::EventCenter::AddListener(EventName::GamePause,
                                              NimbusFramework::CallBack<>(this, &AIController::OnGamePause));
    m_listening = true;
}

void AIController::OnDestroy() {
    // Set only by Awake, so nothing is removed that was never added. The callbacks are built again
    // from the same object and methods to match those registered.
    if (m_listening) {
        NimbusFramework::EventCenter::RemoveListener(
            EventName::GameRun, NimbusFramework::CallBack<>(this, &AIController::OnGameRun));
        NimbusFramework::EventCenter::RemoveListener(
            EventName::GamePause, NimbusFramework::CallBack<>(this, &AIController::OnGamePause));
        m_listening = false;
    }
    if (follower && m_endHandler)
        follower->onEndReached.Remove(m_endHandler);
    m_endHandler = 0;
    if (GameManager* gm = GameManager::Instance)
        gm->ForgetAIController(this);
}

void AIController::OnGameRun() {
    if (follower)
        follower->setFollow(true);
}

void AIController::OnGamePause() {
    if (follower)
        follower->setFollow(false);
}

float AIController::speed() const {
    return follower ? follower->followSpeed() : 0.0f;
}

void AIController::setSpeed(float value) {
    if (follower)
        follower->setFollowSpeed(value);
}

double AIController::progress() const {
    return follower ? follower->percent() : 0.0;
}

void AIController::SetAISpline(Engine::SplineComputer* spline) {
    if (!follower)
        return;
    // Without this, a second call would leave two end handlers on the follower. An id of 0 means
    // none is registered.
    if (m_endHandler)
        follower->onEndReached.Remove(m_endHandler);
    follower->setSpline(spline);
    follower->Rebuild();
    follower->Restart(0.0);
    // Taken as the baseline, so the first Update does not rescale the speed for a length it
    // already had.
    m_roadLength = spline ? spline->CalculateLength() : 0.0;
    const GameManager* gm = GameManager::Instance;
    // A rig set up during a pause waits for OnGameRun; with no GameManager it starts at once.
    follower->setFollow(!(gm && gm->isGamePause));
    Engine::Ref<AIController> self(this);
    m_endHandler = follower->onEndReached.Add([self](double) {
        // The competitor has crossed the finish: the rig (and the vehicle on it) goes.
        if (AIController* ai = self.get())
            Engine::Destroy(ai->gameObject());
    });
}

void AIController::Update() {
    // Runs ahead of the PVP check, so the speed follows the road even on frames that do not steer.
    KeepPaceWithRoad();
    const GameManager* gm = GameManager::Instance;
    if (!gm || !gm->IsPvp() || !gm->competitorVehicle)
        return;
    Steer();
}

void AIController::KeepPaceWithRoad() {
    const Engine::SplineComputer* road = follower ? follower->spline() : nullptr;
    if (!road)
        return;
    const double length = road->CalculateLength();
    // A road growing from 400 to 500 turns a speed of 20 into 25. A zero length on either side
    // skips the scaling, which also avoids dividing by zero.
    if (m_roadLength > 0.0 && length > 0.0 && length != m_roadLength)
        setSpeed(static_cast<float>(speed() * (length / m_roadLength)));
    m_roadLength = length;
}

void AIController::Steer() {
    const GameManager* gm = GameManager::Instance;
    const MapManager* map = MapManager::Instance();
    m_targetValueAI = map ? map->currentPos() : 0.5f;
    if (std::fabs(m_targetValueAI - m_currentValueAI) > kEpsilon) {
        // Each step closes a quarter of the gap: from 0.25 toward 0.75 the value goes to 0.375,
        // then to about 0.469. Once within kEpsilon it snaps to the target.
        m_currentValueAI += (m_targetValueAI - m_currentValueAI) * kSteerFactor;
        if (positioner)
            positioner->SetPercent(std::clamp(m_currentValueAI, 0.0f, 1.0f));
    } else {
        m_currentValueAI = m_targetValueAI;
    }

    float yaw = 0.0f;
    float direction = 0.5f;
    // Tested again after the step, so the lean ends as soon as the rest is small: a gap of 0.012
    // shrinks to 0.009 and yaw stays 0.
    if (std::fabs(m_targetValueAI - m_currentValueAI) > kEpsilon) {
        const bool below = m_targetValueAI < m_currentValueAI;
        yaw = below ? -m_rotateAngle : m_rotateAngle;
        direction = below ? 0.15f : 0.85f;
    }
    if (skinRoot) {
        const glm::quat wanted = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
        const glm::quat from = skinRoot->localRotation();
        // A quaternion and its negative are the same rotation; choosing the sign nearer to the
        // current one makes the blend turn the short way.
        const glm::quat to = glm::dot(from, wanted) < 0.0f ? -wanted : wanted;
        skinRoot->setLocalRotation(glm::normalize(from * (1.0f - kLeanFactor) + to * kLeanFactor));
    }
    if (gm && gm->competitorVehicle)
        gm->competitorVehicle->OnDriveDirChange(direction);
}

}  // namespace TempoDrive
