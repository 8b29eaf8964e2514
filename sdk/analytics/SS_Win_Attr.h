#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of a won race. The member names are the texts on the wire.
#define TEMPODRIVE_SS_WIN_ATTR_MEMBERS(X) \
    X(view_show, 0)                       \
    X(next_click, 1)
enum class SS_Win_Attr { TEMPODRIVE_SS_WIN_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_Win_Attr, TEMPODRIVE_SS_WIN_ATTR_MEMBERS)

}  // namespace TempoDrive
