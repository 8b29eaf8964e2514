#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `end_frame`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_END_FRAME_ATTR_MEMBERS(X) \
    X(frame, 0)                                 \
    X(loading_time_v2, 1)                       \
    X(local_load_done_v2, 2)
enum class SS_EndFrame_Attr { TEMPODRIVE_SS_END_FRAME_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_EndFrame_Attr, TEMPODRIVE_SS_END_FRAME_ATTR_MEMBERS)

}  // namespace TempoDrive
