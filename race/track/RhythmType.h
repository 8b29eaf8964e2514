#pragma once

namespace TempoDrive {

// How a pickup is placed and animated on the road.
enum class RhythmType : int {
    Normal = 0,
    Hight = 1,  // raised pickup at a key beat
    Abreast = 2,
    MoveAround = 3,
    Mirror = 4,
};

}  // namespace TempoDrive
