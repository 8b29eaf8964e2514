/*
 * One member list feeds both the enum and its name table, so a new device needs a single entry and
 * its number and name stay together.
 */
#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Device a mini-game channel runs on.
#define TEMPODRIVE_DEVICE_TYPE_MEMBERS(X) \
    X(UnKnown, 0)                         \
    X(Window, 1)                          \
    X(Android, 2)                         \
    X(Ios, 3)                             \
    X(Mac, 4)                             \
    X(Devtools, 5)
enum class DeviceType { TEMPODRIVE_DEVICE_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(DeviceType, TEMPODRIVE_DEVICE_TYPE_MEMBERS)

}  // namespace TempoDrive
