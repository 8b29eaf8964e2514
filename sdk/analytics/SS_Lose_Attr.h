#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `lose`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_LOSE_ATTR_MEMBERS(X) \
    X(view_show, 0)                        \
    X(again_click, 1)
enum class SS_Lose_Attr { TEMPODRIVE_SS_LOSE_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_Lose_Attr, TEMPODRIVE_SS_LOSE_ATTR_MEMBERS)

}  // namespace TempoDrive
