#pragma once

#include "race/vehicle/BaseVehicleController.h"

namespace TempoDrive {

class Animator;

// A motorbike with its rider, driven by an animation state machine: states "Drive" and "idle_2",
// triggers "Jump", "End", "Obstacle", "Trick1".."Trick10", "Fail1", "Fail2", bools "IsSprint" and
// "IsLive", float "DriveDir". A trick plays every 3 to 5 seconds of riding.
class MotoController : public BaseVehicleController {
public:
    static constexpr const char* Jump = "Jump";
    static constexpr const char* ClimaxJump = "ClimaxJump";
    static constexpr const char* IsSprint = "IsSprint";
    static constexpr const char* DriveDir = "DriveDir";
    static constexpr const char* End = "End";
    static constexpr const char* Obstacle = "Obstacle";
    static constexpr const char* IsLive = "IsLive";
    static constexpr const char* kDriveState = "Drive";
    static constexpr const char* kIdleState = "idle_2";
    static constexpr int kTrickCount = 10;

    Animator* animator = nullptr;

    void OnlyShow() override;
    void OnDriveDirChange(float value) override;
    void OnSprint(bool isSprint) override;
    void OnRevive() override;
    void OnJump() override;
    void OnClimaxJump() override;
    void OnEndDrive() override;
    void OnCrashRhythmPoint() override;
    void OnCrashObstacle(int hp) override;
    void OnEndJumpAnim() override;
    void OnEndClimaxJumpAnim() override;

    // End event of the jump clip: the climax landing after OnClimaxJump, else the ordinary one.
    void OnJumpClipEnded();

    // The jump playing is the timed climax jump (its end calls OnEndClimaxJumpAnim).
    bool climaxJumping() const { return m_climaxJumping; }
    float randomSwitchAnimTime() const { return _randomSwitchAnimTime; }

    // One trick-timer step with the given frame time (Update uses the game frame time).
    void StepTricks(float deltaTime);

    void Awake() override;
    void Update() override;

private:
    MotoController* SameKindMirrorMoto() const;

    float _showTimer = 0.0f;
    float _randomSwitchAnimTime = 3.0f;
    bool m_climaxJumping = false;
};

}  // namespace TempoDrive
