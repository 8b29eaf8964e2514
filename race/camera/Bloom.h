/*
 * Holds the glow settings that PostProcessController copies to the camera.
 */
#pragma once

#include "race/camera/VolumeOverride.h"

namespace TempoDrive {

class Bloom : public VolumeOverride {
public:
    float intensity = 1.0f;
    float threshold = 0.9f;
};

}  // namespace TempoDrive
