#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Attributes of the chest view. The member names are the texts on the wire.
#define TEMPODRIVE_SS_KEY_REWARD_MEMBERS(X) \
    X(view_show, 0)                         \
    X(close_click, 1)                       \
    X(open01_click, 2)                      \
    X(open02_click, 3)                      \
    X(open03_click, 4)                      \
    X(video_more_click, 5)
enum class SS_KeyReward { TEMPODRIVE_SS_KEY_REWARD_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(SS_KeyReward, TEMPODRIVE_SS_KEY_REWARD_MEMBERS)

}  // namespace TempoDrive
