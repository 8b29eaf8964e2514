#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `coin_consume`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_COIN_CONSUME_ATTR_MEMBERS(X) \
    X(num, 0)                                      \
    X(scene, 1)
enum class SS_CoinConsume_Attr { TEMPODRIVE_SS_COIN_CONSUME_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_CoinConsume_Attr, TEMPODRIVE_SS_COIN_CONSUME_ATTR_MEMBERS)

}  // namespace TempoDrive
