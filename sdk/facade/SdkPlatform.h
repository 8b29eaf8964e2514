#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// The platform the facade builds its channel implementation for. Desktop runs the Android bridge against
// the simulated native host.
#define TEMPODRIVE_SDK_PLATFORM_MEMBERS(X) \
    X(Desktop, 0)                          \
    X(Android, 1)                          \
    X(IPhone, 2)                           \
    X(WebGL, 3)
enum class SdkPlatform { TEMPODRIVE_SDK_PLATFORM_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SdkPlatform, TEMPODRIVE_SDK_PLATFORM_MEMBERS)

}  // namespace TempoDrive
