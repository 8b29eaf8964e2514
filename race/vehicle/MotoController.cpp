/*
 * Turns race events into parameters and triggers of the bike's animator and repeats many of them
 * on the mirror bike when that is a MotoController too. m_climaxJumping links a jump's start to
 * its end: both jump kinds fire the same trigger, and the flag decides which end handler
 * OnJumpClipEnded calls. A climax jump also changes the animator's speed, which both end handlers
 * set back to 1. Update only runs the trick timer.
 */
#include "race/vehicle/MotoController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "race/manager/GameManager.h"
#include "race/vehicle/Animator.h"

namespace TempoDrive {

void MotoController::Awake() {
    vehicleType = VehicleType::Moto;
    if (!animator)
        animator = GetComponent<Animator>();
    if (animator)
        animator->SetBool(IsLive, true);
}

MotoController* MotoController::SameKindMirrorMoto() const {
    return dynamic_cast<MotoController*>(SameKindMirror());
}

void MotoController::OnlyShow() {
    BaseVehicleController::OnlyShow();
    if (animator)
        animator->Play(kIdleState);
}

void MotoController::OnDriveDirChange(float value) {
    if (!animator)
        return;
    // Eases towards value by five times the frame time: at 0.02 s a frame, a tenth of the gap. The
    // mirror gets the blended result rather than value, so both bikes lean alike.
    const float current = animator->GetFloat(DriveDir);
    const float blended = current + (value - current) * (Engine::Time::deltaTime() * 5.0f);
    animator->SetFloat(DriveDir, blended);
    if (MotoController* mirror = SameKindMirrorMoto())
        if (mirror->animator)
            mirror->animator->SetFloat(DriveDir, blended);
}

void MotoController::OnSprint(bool isSprint) {
    if (animator)
        animator->SetBool(IsSprint, isSprint);
    if (MotoController* mirror = SameKindMirrorMoto())
        mirror->OnSprint(isSprint);
}

void MotoController::OnRevive() {
    if (animator)
        animator->SetBool(IsLive, true);
}

void MotoController::OnJump() {
    m_climaxJumping = false;
    if (animator)
        animator->SetTrigger(Jump);
    if (MotoController* mirror = SameKindMirrorMoto())
        mirror->OnJump();
}

void MotoController::OnClimaxJump() {
    m_climaxJumping = true;
    const float d = ClimaxJumpSeconds();
    const GameManager* gm = GameManager::Instance;
    const float playSpeed = gm ? gm->PlaySpeed() : 1.0f;
    if (animator) {
        // At play speed 1 this stretches half a second of animation over d seconds: d = 2 gives
        // speed 0.25. Without a positive duration the play speed alone is used.
        animator->speed = d > 0.0f ? (1.0f / d) * 0.5f * playSpeed : playSpeed;
        animator->SetTrigger(Jump);
    }
    if (MotoController* mirror = SameKindMirrorMoto()) {
        // The mirror is set up here instead of through its own OnClimaxJump, so it takes exactly
        // this animator's speed.
        mirror->m_climaxJumping = true;
        if (mirror->animator && animator) {
            mirror->animator->speed = animator->speed;
            mirror->animator->SetTrigger(Jump);
        }
    }
}

void MotoController::OnEndDrive() {
    transform()->setLocalEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    if (animator)
        animator->SetTrigger(End);
}

void MotoController::OnCrashRhythmPoint() {
    ShowRhythmEffect();
    if (BaseVehicleController* mirror = SameKindMirror())
        mirror->ShowRhythmEffect();
}

void MotoController::OnCrashObstacle(int hp) {
    if (!animator)
        return;
    if (hp > 0) {
        animator->SetTrigger(Obstacle);
        animator->SetBool(IsLive, true);
    } else {
        // The integer range leaves out its upper end, so this picks "Fail1" or "Fail2".
        animator->SetTrigger("Fail" + std::to_string(Engine::Random::Range(1, 3)));
        animator->SetBool(IsLive, false);
    }
}

void MotoController::OnJumpClipEnded() {
    if (m_climaxJumping)
        OnEndClimaxJumpAnim();
    else
        OnEndJumpAnim();
}

void MotoController::OnEndJumpAnim() {
    BaseVehicleController::OnEndJumpAnim();
    m_climaxJumping = false;
    if (animator)
        animator->speed = 1.0f;
    if (MotoController* mirror = SameKindMirrorMoto())
        if (mirror->animator)
            mirror->animator->speed = 1.0f;
}

void MotoController::OnEndClimaxJumpAnim() {
    BaseVehicleController::OnEndClimaxJumpAnim();
    m_climaxJumping = false;
    if (animator)
        animator->speed = 1.0f;
    if (MotoController* mirror = SameKindMirrorMoto())
        if (mirror->animator)
            mirror->animator->speed = 1.0f;
}

void MotoController::StepTricks(float deltaTime) {
    if (controllerType != ControllerType::Normal || onlyShow || !animator)
        return;
    // Outside the drive state, or once IsLive is false, the timer stands still but keeps its
    // value, so riding on resumes the same wait.
    if (!animator->IsInState(kDriveState) || !animator->GetBool(IsLive))
        return;
    _showTimer += deltaTime;
    if (_showTimer <= _randomSwitchAnimTime)
        return;
    // One trick is drawn and sent to both bikes; drawing again for the mirror could give it a
    // different one.
    const std::string trick = "Trick" + std::to_string(Engine::Random::Range(1, kTrickCount + 1));
    animator->SetTrigger(trick);
    if (MotoController* mirror = SameKindMirrorMoto())
        if (mirror->animator)
            mirror->animator->SetTrigger(trick);
    _randomSwitchAnimTime = Engine::Random::Range(3.0f, 5.0f);
    _showTimer = 0.0f;
}

void MotoController::Update() {
    StepTricks(Engine::Time::deltaTime());
}

}  // namespace TempoDrive
