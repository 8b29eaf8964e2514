#pragma once

#include <string>

#include "sdk/android/AndroidArg.h"

namespace TempoDrive {

// One call the simulated host received: the method (or native entry point, or mini-game API) and its
// arguments.
struct SimulatedHostCall {
    std::string method;
    AndroidArgs args;
};

}  // namespace TempoDrive
