/*
 * Keeps two positions across the road, both from 0 to 1: the target, which input moves, and the
 * current one, which Step brings after it. AddMove and ShiftLane change only the target; Step then
 * moves the positioners, leans the skin by the gap that remains and passes the steering direction
 * to the vehicle. Step does nothing while paused or while the GameManager has no vehicle.
 */
#include "race/vehicle/MoveController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/tween/Tweens.h"
#include "race/bootstrap/GameConfig.h"
#include "race/manager/GameManager.h"
#include "race/manager/RaceRig.h"
#include "race/track/RhythmPlanner.h"
#include "race/vehicle/BaseVehicleController.h"

namespace TempoDrive {

namespace {

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// Normalised linear interpolation of two rotations, the shorter way round.
glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative avoids blending the long way round.
    glm::quat end = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + end * t);
}

}  // namespace

void MoveController::Awake() {
    _targetValue = 0.5f;
    _currentValue = 0.5f;
}

void MoveController::AddMove(float value) {
    const GameManager* gm = GameManager::Instance;
    if (gm && gm->isGamePause)
        return;
    const MoveDir dir = value < 0.0f ? MoveDir::Left : (value > 0.0f ? MoveDir::Right : MoveDir::Middle);
    if (dir != _moveDir) {
        // A change of direction (or the finger lifting) drops the motion still pending.
        _targetValue = _currentValue;
        _moveDir = dir;
    }
    _targetValue = std::clamp(_targetValue + GameConfig::Sensitivity() * value, 0.0f, 1.0f);
}

float MoveController::LaneStep() {
    return RhythmPlanner::kLaneOffset / (2.0f * RaceRig::kCrossHalfWidth);
}

void MoveController::ShiftLane(int direction) {
    const GameManager* gm = GameManager::Instance;
    if ((gm && gm->isGamePause) || _isPause || direction == 0)
        return;
    const float step = LaneStep();
    // Rounds the target to its nearest lane (-1, 0 or 1) before stepping. From 0.5 + step,
    // direction -1 gives 1 - 1 = 0, the middle; direction 1 gives 2, held at 1.
    const int lane = std::clamp(
        static_cast<int>(std::lround((_targetValue - 0.5f) / step)) + (direction < 0 ? -1 : 1), -1, 1);
    _moveDir = direction < 0 ? MoveDir::Left : MoveDir::Right;
    _targetValue = std::clamp(0.5f + static_cast<float>(lane) * step, 0.0f, 1.0f);
}

void MoveController::ApplyPosition() {
    _currentValue = std::clamp(_currentValue, 0.0f, 1.0f);
    if (positioner)
        positioner->SetPercent(_currentValue);
    if (mirrorPositioner)
        mirrorPositioner->SetPercent(1.0 - _currentValue);
}

void MoveController::Step(float deltaTime) {
    const GameManager* gm = GameManager::Instance;
    BaseVehicleController* vehicle = gm ? gm->vehicle : nullptr;
    if (_isPause || !vehicle)
        return;

    const float gap = _targetValue - _currentValue;
    // Half the gap is closed per call, whatever the frame time: 0.4 becomes 0.2, then 0.1. A gap
    // of at most kPositionEpsilon is closed in the value alone, without moving the positioners.
    if (std::fabs(gap) > kPositionEpsilon) {
        _currentValue += gap * kPositionFactor;
        ApplyPosition();
    } else {
        _currentValue = _targetValue;
    }

    if (!_syncRotation || !skinRoot)
        return;
    float yaw = 0.0f;
    float direction = 0.5f;
    // Measured after the move above, so it sees the halved gap: a gap of 0.03 leaves 0.015 and
    // leans, while 0.016 leaves 0.008 and straightens up.
    if (std::fabs(_targetValue - _currentValue) > kLeanEpsilon) {
        const bool towardsZero = _targetValue < _currentValue;
        yaw = towardsZero ? -_rotateAngle : _rotateAngle;
        direction = towardsZero ? 0.0f : 1.0f;
    }
    skinRoot->setLocalRotation(Nlerp(skinRoot->localRotation(), Yaw(yaw), _rotateLerpSpeed * deltaTime));
    vehicle->OnDriveDirChange(direction);
    if (mirrorSkinRoot)
        mirrorSkinRoot->setLocalRotation(glm::inverse(skinRoot->localRotation()));
}

void MoveController::Update() {
    Step(Engine::Time::deltaTime());
}

void MoveController::CenteredPlayerVehicle(bool immediate) {
    _targetValue = 0.5f;
    if (immediate) {
        // With both values equal, Step finds no gap and would not place the rigs, so the position
        // is applied here. Without immediate, Step glides to the middle.
        _currentValue = 0.5f;
        ApplyPosition();
    }
}

void MoveController::PlayEndRotationAnimation() {
    // Stops Step from turning the skin back while the end turn plays. Nothing in this class
    // switches it on again.
    _syncRotation = false;
    const GameManager* gm = GameManager::Instance;
    BaseVehicleController* vehicle = gm ? gm->vehicle : nullptr;
    if (vehicle && vehicle->vehicleType == BaseVehicleController::VehicleType::Moto) {
        vehicle->OnEndDrive();
    } else if (skinRoot) {
        Engine::Tweens::LocalRotate(skinRoot, glm::vec3(0.0f, kEndTurnYaw, 0.0f), kEndTurnSeconds);
    }
}

void MoveController::Play() {
    _isPause = false;
}

void MoveController::Pause() {
    _isPause = true;
}

}  // namespace TempoDrive
