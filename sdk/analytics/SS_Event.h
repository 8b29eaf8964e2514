#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Event names of the vendor family of analytics events. The member names are the texts on the wire.
#define TEMPODRIVE_SS_EVENT_MEMBERS(X) \
    X(first_frame, 0)                  \
    X(end_frame, 1)                    \
    X(firebase_suc, 2)                 \
    X(first_music, 3)                  \
    X(game_play, 4)                    \
    X(revive, 5)                       \
    X(lose, 6)                         \
    X(intersad_try, 7)                 \
    X(song_level, 8)                   \
    X(click_event, 9)                  \
    X(panel_show_event, 10)            \
    X(coin_consume, 11)
enum class SS_Event { TEMPODRIVE_SS_EVENT_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_Event, TEMPODRIVE_SS_EVENT_MEMBERS)

}  // namespace TempoDrive
