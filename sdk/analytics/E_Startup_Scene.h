#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// How a song was started, for `Tally_UE::StartupStr`. The member names are the texts on the wire.
#define TEMPODRIVE_E_STARTUP_SCENE_MEMBERS(X) \
    X(splashRec, 0)                           \
    X(splashRec_newday, 1)                    \
    X(winnext, 2)                             \
    X(tutorial, 3)                            \
    X(songList, 4)                            \
    X(failagain, 5)                           \
    X(again, 6)
enum class E_Startup_Scene { TEMPODRIVE_E_STARTUP_SCENE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(E_Startup_Scene, TEMPODRIVE_E_STARTUP_SCENE_MEMBERS)

}  // namespace TempoDrive
