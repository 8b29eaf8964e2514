#pragma once

#include "sdk/ios/IIOSNative.h"

namespace TempoDrive {

// The iOS native library of this process, installed by the platform start-up (the simulated host on the
// desktop); null when absent. Not owned.
class IOSNative {
public:
    static IIOSNative* current() { return s_current; }
    static void SetCurrent(IIOSNative* native) { s_current = native; }

private:
    static inline IIOSNative* s_current = nullptr;
};

}  // namespace TempoDrive
