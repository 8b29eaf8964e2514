#pragma once

namespace TempoDrive {

// The effect shown along the road after the climax jump, drawn per main road.
enum class ClimaxEffectType : int {
    Box = 0,   // the music timeline's spectrum bars ride the road ahead of the vehicle
    Wave = 1,  // a glowing streak follows the music progress along the road
};

}  // namespace TempoDrive
