#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of a shown interstitial. The member names are the texts on the wire.
#define TEMPODRIVE_SS_INTERS_ADSHOW_ATTR_MEMBERS(X) X(scene, 0)
enum class SS_IntersADShow_Attr { TEMPODRIVE_SS_INTERS_ADSHOW_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_IntersADShow_Attr, TEMPODRIVE_SS_INTERS_ADSHOW_ATTR_MEMBERS)

}  // namespace TempoDrive
