#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Importance of an analytics event, passed to the native analytics as a number.
#define TEMPODRIVE_EVENT_LEVEL_MEMBERS(X) \
    X(Level_0, 0)                         \
    X(Level_1, 1)                         \
    X(Level_2, 2)                         \
    X(Level_3, 3)                         \
    X(Level_4, 4)                         \
    X(Level_5, 5)                         \
    X(Level_6, 6)                         \
    X(Level_7, 7)                         \
    X(Level_8, 8)                         \
    X(Level_9, 9)                         \
    X(Level_10, 10)
enum class EventLevel { TEMPODRIVE_EVENT_LEVEL_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(EventLevel, TEMPODRIVE_EVENT_LEVEL_MEMBERS)

}  // namespace TempoDrive
