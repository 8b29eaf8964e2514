#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `game_play`. The member names are the texts on the wire.
#define TEMPODRIVE_SS_GAME_PLAY_ATTR_MEMBERS(X) \
    X(start_music, 0)                           \
    X(view_show, 1)
enum class SS_GamePlay_Attr { TEMPODRIVE_SS_GAME_PLAY_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_GamePlay_Attr, TEMPODRIVE_SS_GAME_PLAY_ATTR_MEMBERS)

}  // namespace TempoDrive
