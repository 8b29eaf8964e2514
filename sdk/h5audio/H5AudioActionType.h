#pragma once

namespace TempoDrive {

// What a queued audio action does once its clip is there.
enum class H5AudioActionType { Play = 1, Stop = 2, Pause = 3, Seek = 4, SetVolume = 5, SetLoop = 6 };

}  // namespace TempoDrive
