#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `revive`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_REVIVE_ATTR_MEMBERS(X) \
    X(view_show, 0)                          \
    X(review_adclick, 1)
enum class SS_Revive_Attr { TEMPODRIVE_SS_REVIVE_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_Revive_Attr, TEMPODRIVE_SS_REVIVE_ATTR_MEMBERS)

}  // namespace TempoDrive
