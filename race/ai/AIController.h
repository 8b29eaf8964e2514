#pragma once

#include "engine/core/Component.h"

namespace Engine {
class SplineComputer;
class SplineFollower;
class SplinePositioner;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// The PVP competitor's rig: a follower along the song road at a uniform speed, a lateral positioner and
// the skin root the competitor vehicle sits under. It steers to the lane planned for the next beat and
// stops and goes with the race's GamePause and GameRun. It destroys itself at the road's end.
class AIController : public Engine::Component {
public:
    static constexpr float kSteerFactor = 0.25f;
    static constexpr float kLeanFactor = 0.15f;
    static constexpr float kEpsilon = 0.01f;

    Engine::SplineFollower* follower = nullptr;
    Engine::SplinePositioner* positioner = nullptr;
    Engine::Transform* skinRoot = nullptr;

    float speed() const;
    void setSpeed(float value);
    // Position along the road, 0..1.
    double progress() const;
    Engine::Transform* GetSkinRoot() const { return skinRoot; }
    void SetAISpline(Engine::SplineComputer* spline);

    float targetValue() const { return m_targetValueAI; }
    float currentValue() const { return m_currentValueAI; }

    // One steering step (Update runs it every frame in pvp while a competitor exists).
    void Steer();
    // The song road is still being laid while the race runs, and the player covers a share of it per
    // second whatever its length: when the road grows, the speed grows with it, so a competitor in step
    // with the music stays in step (a speed taken from the road's first stretch left it far behind).
    void KeepPaceWithRoad();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameRun();
    void OnGamePause();

    float m_targetValueAI = 0.25f;
    float m_currentValueAI = 0.25f;
    float m_rotateAngle = 10.0f;
    // Length of the road when the speed was last matched to it.
    double m_roadLength = 0.0;
    int m_endHandler = 0;
    bool m_listening = false;
};

}  // namespace TempoDrive
