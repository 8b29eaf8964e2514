#pragma once

#include "sdk/android/IAndroidHostActivity.h"

namespace TempoDrive {

// The host application's player class: holds the current activity ("currentActivity"), installed by the
// platform start-up (the JNI glue on a phone, the simulated host on the desktop). Not owned.
class AndroidPlayer {
public:
    static IAndroidHostActivity* currentActivity() { return s_currentActivity; }
    static void SetCurrentActivity(IAndroidHostActivity* activity) { s_currentActivity = activity; }

private:
    static inline IAndroidHostActivity* s_currentActivity = nullptr;
};

}  // namespace TempoDrive
