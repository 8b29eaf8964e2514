#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `firebase_suc`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_FIRE_BASE_SUCC_ATTR_MEMBERS(X) X(frame, 0)
enum class SS_FireBaseSucc_Attr { TEMPODRIVE_SS_FIRE_BASE_SUCC_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_FireBaseSucc_Attr, TEMPODRIVE_SS_FIRE_BASE_SUCC_ATTR_MEMBERS)

}  // namespace TempoDrive
