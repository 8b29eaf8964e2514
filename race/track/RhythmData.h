#pragma once

#include "race/track/PositionAndRotation.h"
#include "race/track/RhythmType.h"

namespace TempoDrive {

// One planned pickup: its kind and where it stands.
struct RhythmData {
    RhythmType rhythmType = RhythmType::Normal;
    PositionAndRotation positionAndRotation;
};

}  // namespace TempoDrive
