#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
}

namespace TempoDrive {

class Animator;

// The race camera rig: eases the field of view towards a target, shakes, and plays the start-of-race
// camera move. Its child "GameCamera" carries the camera and the animator.
class CameraCtrl : public Engine::Component {
public:
    static constexpr float kDefaultFov = 68.5f;
    static constexpr float kFovDeadZone = 1.0f;
    static constexpr const char* kCameraChild = "GameCamera";

    Engine::Camera* gameCamera() const { return m_Camera; }
    Animator* animator() const { return m_Animator; }
    float targetFov() const { return m_TargetFov; }
    float defaultFov() const { return m_DefaultFov; }

    void SetCameraFOV(float value, bool immediately);
    void SetDefaultFOV(bool immediately);
    void SetCameraActive(bool isEnable);
    // A position shake of the camera; a new shake first ends the running one on its start position.
    void CameraShake(float duration, float strength, int vibrato, float randomness, bool snapping,
                     bool fadeOut);
    // Fires "Worldofwar"; completed runs when the move ends.
    void PlayCameraAni(std::function<void()> completed);
    void OnCameraAniCompleted();
    void ChangeCameraAnimationTrack();

    // One easing step with the given frame time (Update uses the game frame time).
    void StepFov(float deltaTime);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Camera* m_Camera = nullptr;
    Animator* m_Animator = nullptr;
    std::function<void()> m_OnCameraAniCompleted;
    float m_DefaultFov = kDefaultFov;
    float m_TargetFov = kDefaultFov;
    float m_LerpFovSpeed = 3.0f;
    Engine::TweenPtr m_shake;
};

}  // namespace TempoDrive
