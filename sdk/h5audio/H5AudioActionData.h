#pragma once

#include "sdk/h5audio/H5AudioActionType.h"

namespace TempoDrive {

// An audio action waiting for its clip. Param: the position in seconds (Seek), the volume 0..1
// (SetVolume), or the loop flag as 0 / 1 (SetLoop); unused otherwise.
struct H5AudioActionData {
    H5AudioActionType ActionType = H5AudioActionType::Play;
    float Param = 0.0f;
};

}  // namespace TempoDrive
