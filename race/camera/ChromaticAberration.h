/*
 * Holds the colour fringe strength, which PostProcessController switches between 0 and 1.
 */
#pragma once

#include "race/camera/VolumeOverride.h"

namespace TempoDrive {

class ChromaticAberration : public VolumeOverride {
public:
    // 0..1.
    float intensity = 0.0f;
};

}  // namespace TempoDrive
