#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `first_frame`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_FIRST_FRAME_ATTR_MEMBERS(X) X(frame, 0)
enum class SS_FirstFrame_Attr { TEMPODRIVE_SS_FIRST_FRAME_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_FirstFrame_Attr, TEMPODRIVE_SS_FIRST_FRAME_ATTR_MEMBERS)

}  // namespace TempoDrive
