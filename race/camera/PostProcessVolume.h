#pragma once

#include "engine/core/Component.h"
#include "race/camera/VolumeProfile.h"

namespace TempoDrive {

// A global post-processing volume: its profile's effects apply to the cameras of the scene.
class PostProcessVolume : public Engine::Component {
public:
    bool isGlobal = true;
    float weight = 1.0f;
    VolumeProfile profile;
};

}  // namespace TempoDrive
