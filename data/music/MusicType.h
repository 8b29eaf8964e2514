#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// How a song is unlocked according to its catalogue row. The catalogue makes every song Free to play;
// the song list still shows the buy buttons of the row's type.
#define TEMPODRIVE_MUSIC_TYPE_MEMBERS(X) \
    X(Free, 0)                           \
    X(Coin, 1)                           \
    X(Video, 2)
enum class MusicType { TEMPODRIVE_MUSIC_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(MusicType, TEMPODRIVE_MUSIC_TYPE_MEMBERS)

}  // namespace TempoDrive
