#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Where a race was started from: the analytics origin of the race. The member names are the texts on the
// wire.
#define TEMPODRIVE_INIT_SCENE_MEMBERS(X) \
    X(splashRecommend, 0)                \
    X(songMain, 1)                       \
    X(songList, 2)                       \
    X(gamesongList, 3)                   \
    X(again, 4)                          \
    X(failagain, 5)                      \
    X(winnext, 6)                        \
    X(tutorial, 7)                       \
    X(error, 8)                          \
    X(pvp, 9)
enum class InitScene { TEMPODRIVE_INIT_SCENE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(InitScene, TEMPODRIVE_INIT_SCENE_MEMBERS)

}  // namespace TempoDrive
