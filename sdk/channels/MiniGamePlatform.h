#pragma once

#include "sdk/channels/IMiniGamePlatform.h"

namespace TempoDrive {

// The mini-game platform of this process, installed by the web start-up (or the simulated host); null when
// absent. Not owned.
class MiniGamePlatform {
public:
    static IMiniGamePlatform* current() { return s_current; }
    static void SetCurrent(IMiniGamePlatform* platform) { s_current = platform; }

private:
    static inline IMiniGamePlatform* s_current = nullptr;
};

}  // namespace TempoDrive
