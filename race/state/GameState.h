#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Keys of the race's states; each member's name is the class name of its state.
#define TEMPODRIVE_GAME_STATE_MEMBERS(X)                      \
    X(GameLoadState, 0)                                       \
    X(GameReadyState, 1)                                      \
    X(GameStartState, 2) /* no state object; never entered */ \
    X(GameRunningState, 3)                                    \
    X(GameInterludeState, 4)                                  \
    X(GameRewardState, 5)                                     \
    X(GameEndState, 6)                                        \
    X(GameSettlementState, 7)
enum class GameState { TEMPODRIVE_GAME_STATE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES_OR(GameState, TEMPODRIVE_GAME_STATE_MEMBERS, "")

}  // namespace TempoDrive
