#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Mode of the race to be played or being played; held by GameApp::gameMode.
#define TEMPODRIVE_GAME_MODE_MEMBERS(X) \
    X(default_song, 0)                  \
    X(infinite, 1)                      \
    X(pvp, 2)
enum class GameMode { TEMPODRIVE_GAME_MODE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES_OR(GameMode, TEMPODRIVE_GAME_MODE_MEMBERS, "default_song")

}  // namespace TempoDrive
