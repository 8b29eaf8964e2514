#pragma once

#include "sdk/h5audio/IH5AudioEngineToJs.h"

namespace TempoDrive {

// The page script of this process's mini-game platform, installed by the web start-up (or a test). Where
// none is installed, current() is a stand-in whose every function throws SdkException "找不到：" followed
// by the function's name.
class H5AudioPageScript {
public:
    static IH5AudioEngineToJs& current();
    // Not owned; null removes it.
    static void SetCurrent(IH5AudioEngineToJs* script) { s_current = script; }
    static bool installed() { return s_current != nullptr; }

private:
    static inline IH5AudioEngineToJs* s_current = nullptr;
};

}  // namespace TempoDrive
