/*
 * Drives the race camera found on a child object. Awake caches the camera and its animator and
 * stacks the interface camera on the scene camera. The setters only move a target field of view,
 * which Update approaches frame by frame. The start move hands the camera to the animator until
 * OnCameraAniCompleted takes it back and runs the stored callback.
 */
#include "race/camera/CameraCtrl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/view/UISystem.h"
#include "race/camera/SceneCameraController.h"
#include "race/vehicle/Animator.h"

namespace TempoDrive {

namespace {

const glm::vec3 kRacePosition{0.0f, 10.0f, -30.0f};
const glm::vec3 kRaceEuler{15.0f, 0.0f, 0.0f};

}  // namespace

void CameraCtrl::Awake() {
    if (Engine::Transform* child = transform()->Find(kCameraChild)) {
        m_Camera = child->gameObject()->GetComponent<Engine::Camera>();
        m_Animator = child->gameObject()->GetComponent<Animator>();
    }
    if (m_Camera) {
        m_Camera->nearClipPlane = 0.1f;
        m_Camera->farClipPlane = 1000.0f;
        m_Camera->fieldOfView = m_DefaultFov;
    }
    // The camera below may not have woken yet: look for its controller directly.
    SceneCameraController* scene =
        m_Camera ? m_Camera->gameObject()->GetComponent<SceneCameraController>() : nullptr;
    if (!scene)
        scene = SceneCameraController::instance();
    auto* ui = NimbusFramework::UISystem::Instance();
    if (scene && ui && ui->UICamera.get())
        scene->AddOverrideCamera(ui->UICamera.get());
}

void CameraCtrl::OnDestroy() {
    // Stops the shake without completing it, as the camera it moves may be going away too.
    if (m_shake)
        m_shake->Kill(false);
    m_shake.reset();
}

void CameraCtrl::StepFov(float deltaTime) {
    if (!m_Camera)
        return;
    // Each step closes a share of the gap: with a gap of 10, speed 3 and a 0.02 s frame it moves
    // 0.6. The clamp lets a frame longer than a third of a second land on the target instead of
    // overshooting. Within the dead zone the view rests where it is.
    const float gap = m_TargetFov - m_Camera->fieldOfView;
    if (std::fabs(gap) > kFovDeadZone)
        m_Camera->fieldOfView += gap * std::clamp(m_LerpFovSpeed * deltaTime, 0.0f, 1.0f);
}

void CameraCtrl::Update() {
    StepFov(Engine::Time::deltaTime());
}

void CameraCtrl::SetCameraFOV(float value, bool immediately) {
    m_TargetFov = value;
    // The target is set as well, so the next easing step does not pull the view back.
    if (immediately && m_Camera)
        m_Camera->fieldOfView = value;
}

void CameraCtrl::SetDefaultFOV(bool immediately) {
    SetCameraFOV(m_DefaultFov, immediately);
}

void CameraCtrl::SetCameraActive(bool isEnable) {
    if (m_Camera)
        m_Camera->setEnabled(isEnable);
}

void CameraCtrl::CameraShake(float duration, float strength, int vibrato, float randomness, bool snapping,
                             bool fadeOut) {
    if (!m_Camera)
        return;
    // Shakes end on the position they started from; a shake that starts inside another would drift.
    if (m_shake && m_shake->IsActive())
        m_shake->Kill(true);
    m_shake = Engine::Tweens::ShakePosition(m_Camera->transform(), duration, strength, vibrato, randomness,
                                            snapping, fadeOut);
}

void CameraCtrl::PlayCameraAni(std::function<void()> completed) {
    m_OnCameraAniCompleted = std::move(completed);
    // Without an animator no event would ever end the move, so it completes at once, inside this
    // call.
    if (!m_Animator) {
        OnCameraAniCompleted();
        return;
    }
    m_Animator->setEnabled(true);
    m_Animator->SetTrigger("Worldofwar");
}

void CameraCtrl::OnCameraAniCompleted() {
    // The animator goes off first, otherwise it could overwrite the race pose set below.
    if (m_Animator)
        m_Animator->setEnabled(false);
    if (m_Camera) {
        Engine::Transform* t = m_Camera->transform();
        t->setLocalPosition(kRacePosition);
        t->setLocalEulerAngles(kRaceEuler);
    }
    // The callback is taken out and the field emptied before the call, so a callback that starts
    // another move can store its own.
    if (auto done = std::move(m_OnCameraAniCompleted)) {
        m_OnCameraAniCompleted = nullptr;
        done();
    }
}

void CameraCtrl::ChangeCameraAnimationTrack() {
    if (m_Animator)
        m_Animator->SetTrigger(Engine::Random::value() < 0.5f ? "AnimationTrack1" : "AnimationTrack2");
}

}  // namespace TempoDrive
