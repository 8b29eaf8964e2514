#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Event names of the systematic family: user-interface, level, consumption and obtaining of goods. The member
// names are the texts on the wire.
#define TEMPODRIVE_TALLY_EVENT_MEMBERS(X) \
    X(ue, 0)                              \
    X(level, 1)                           \
    X(consume, 2)                         \
    X(obtain, 3)
enum class Tally_Event { TEMPODRIVE_TALLY_EVENT_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(Tally_Event, TEMPODRIVE_TALLY_EVENT_MEMBERS)

}  // namespace TempoDrive
