#pragma once

namespace TempoDrive {

// Kind of a beat. StartHigh marks the start of the song's climax.
enum class PressKeyType {
    Light = 0,
    Heavy = 1,
    StartHigh = 2,
    EndHigh = 3,
};

}  // namespace TempoDrive
