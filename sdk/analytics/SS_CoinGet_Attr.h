#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of coins gained. The member names are the texts on the wire.
#define TEMPODRIVE_SS_COIN_GET_ATTR_MEMBERS(X) X(num, 0)
enum class SS_CoinGet_Attr { TEMPODRIVE_SS_COIN_GET_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_CoinGet_Attr, TEMPODRIVE_SS_COIN_GET_ATTR_MEMBERS)

}  // namespace TempoDrive
