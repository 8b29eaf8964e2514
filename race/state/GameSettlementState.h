#pragma once

#include "race/state/BaseGameState.h"

namespace TempoDrive {

// The race's end: pays coins, updates the song's record, reports the level and opens the mode's result view.
// Final.
class GameSettlementState : public BaseGameState {
public:
    static constexpr GameState kKey = GameState::GameSettlementState;
    explicit GameSettlementState(GameFSM* fsm) : BaseGameState(kKey, fsm) {}

    void OnEnter() override;

    // Coins paid by this settlement.
    int m_CoinCount = 0;

private:
    void CalcCoin();
};

}  // namespace TempoDrive
