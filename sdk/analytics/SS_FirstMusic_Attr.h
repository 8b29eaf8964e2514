#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of `first_music`: a new player's first song reaching 0, 25, 50, 75, 100 % and its win. The
// member names are the texts on the wire.
#define TEMPODRIVE_SS_FIRST_MUSIC_ATTR_MEMBERS(X) \
    X(start_music, 0)                             \
    X(music_25, 1)                                \
    X(music_50, 2)                                \
    X(music_75, 3)                                \
    X(music_100, 4)                               \
    X(win, 5)
enum class SS_FirstMusic_Attr { TEMPODRIVE_SS_FIRST_MUSIC_ATTR_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_FirstMusic_Attr, TEMPODRIVE_SS_FIRST_MUSIC_ATTR_MEMBERS)

}  // namespace TempoDrive
