#pragma once

namespace TempoDrive {

// Haptic patterns the race plays: a crash, landing a jump, landing a climax jump.
enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

}  // namespace TempoDrive
