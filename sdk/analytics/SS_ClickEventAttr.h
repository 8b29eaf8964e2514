#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `click_event`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_CLICK_EVENT_ATTR_MEMBERS(X) X(scene, 0)
enum class SS_ClickEventAttr { TEMPODRIVE_SS_CLICK_EVENT_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_ClickEventAttr, TEMPODRIVE_SS_CLICK_EVENT_ATTR_MEMBERS)

}  // namespace TempoDrive
