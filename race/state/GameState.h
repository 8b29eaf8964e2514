#pragma once

namespace TempoDrive {

// Keys of the race's states; each member's name is the class name of its state.
enum class GameState {
    GameLoadState = 0,
    GameReadyState = 1,
    GameStartState = 2,  // no state object; never entered
    GameRunningState = 3,
    GameInterludeState = 4,
    GameRewardState = 5,
    GameEndState = 6,
    GameSettlementState = 7,
};

inline const char* EnumMemberName(GameState state) {
    switch (state) {
        case GameState::GameLoadState:
            return "GameLoadState";
        case GameState::GameReadyState:
            return "GameReadyState";
        case GameState::GameStartState:
            return "GameStartState";
        case GameState::GameRunningState:
            return "GameRunningState";
        case GameState::GameInterludeState:
            return "GameInterludeState";
        case GameState::GameRewardState:
            return "GameRewardState";
        case GameState::GameEndState:
            return "GameEndState";
        case GameState::GameSettlementState:
            return "GameSettlementState";
    }
    return "";
}

}  // namespace TempoDrive
