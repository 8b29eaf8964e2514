#pragma once

#include "race/state/BaseGameState.h"

namespace TempoDrive {

// The end path and its animation; one second of game time later, the settlement.
class GameEndState : public BaseGameState {
public:
    static constexpr GameState kKey = GameState::GameEndState;
    explicit GameEndState(GameFSM* fsm) : BaseGameState(kKey, fsm) {}

    void OnEnter() override;
    void OnExit() override;

    // Seconds of game time between the end path's end and the settlement.
    static constexpr float kSettlementDelay = 1.0f;

private:
    void OnEndReached();

    int m_endHandler = 0;
};

}  // namespace TempoDrive
