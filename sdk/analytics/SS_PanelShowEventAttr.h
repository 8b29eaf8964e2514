#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `panel_show_event`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_PANEL_SHOW_EVENT_ATTR_MEMBERS(X) X(scene, 0)
enum class SS_PanelShowEventAttr { TEMPODRIVE_SS_PANEL_SHOW_EVENT_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_PanelShowEventAttr, TEMPODRIVE_SS_PANEL_SHOW_EVENT_ATTR_MEMBERS)

}  // namespace TempoDrive
