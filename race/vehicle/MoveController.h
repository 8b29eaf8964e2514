#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace Engine {
class SplinePositioner;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// Turns the player's drags into a lateral position across the road and a lean of the vehicle. The
// positioners place the player's rig (and the mirror's, on the other side) on the cross-road spline by
// a percent: 0 one edge, 1 the other.
class MoveController : public Engine::Component {
public:
    enum class MoveDir { Middle = 0, Left = 1, Right = 2 };

    static constexpr float kPositionEpsilon = 0.001f;
    static constexpr float kLeanEpsilon = 0.01f;
    static constexpr float kPositionFactor = 0.5f;
    static constexpr float kEndTurnSeconds = 0.25f;
    static constexpr float kEndTurnYaw = -1290.0f;

    Engine::Transform* skinRoot = nullptr;
    Engine::Transform* mirrorSkinRoot = nullptr;
    Engine::SplinePositioner* positioner = nullptr;
    Engine::SplinePositioner* mirrorPositioner = nullptr;

    // value: horizontal drag since the last drag event over the screen width; 0 when the drag ends.
    void AddMove(float value);
    // One lane to the side (-1 towards 0, +1 towards 1) from the lane the target is nearest, for the
    // keyboard; the outer lanes stop it. Ignored while the race is paused.
    void ShiftLane(int direction);
    // Percent between two lanes' centres.
    static float LaneStep();
    void CenteredPlayerVehicle(bool immediate);
    void PlayEndRotationAnimation();
    void Play();
    void Pause();

    float targetValue() const { return _targetValue; }
    float currentValue() const { return _currentValue; }
    MoveDir moveDir() const { return _moveDir; }
    bool isPaused() const { return _isPause; }
    bool syncRotation() const { return _syncRotation; }

    // One steering step with the given frame time (Update uses the game frame time).
    void Step(float deltaTime);

    void Awake() override;
    void Update() override;

private:
    void ApplyPosition();

    bool _isPause = false;
    bool _syncRotation = true;
    float _positionLerpSpeed = 5.0f;
    float _rotateLerpSpeed = 10.0f;
    float _rotateAngle = 10.0f;
    float _targetValue = 0.5f;
    float _currentValue = 0.5f;
    MoveDir _moveDir = MoveDir::Middle;
};

}  // namespace TempoDrive
