#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `intersad_try`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_INTERS_ADTRY_ATTR_MEMBERS(X) \
    X(scene, 0)                                    \
    X(inters_flag, 1)
enum class SS_IntersADTry_Attr { TEMPODRIVE_SS_INTERS_ADTRY_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_IntersADTry_Attr, TEMPODRIVE_SS_INTERS_ADTRY_ATTR_MEMBERS)

}  // namespace TempoDrive
