#pragma once

#include "race/state/BaseGameState.h"

namespace TempoDrive {

// Optional reward lap over the song's road (rc_show_reward_state = 1), one song time long.
class GameRewardState : public BaseGameState {
public:
    static constexpr GameState kKey = GameState::GameRewardState;
    explicit GameRewardState(GameFSM* fsm) : BaseGameState(kKey, fsm) {}

    void OnEnter() override;
    void OnExit() override;

private:
    int m_endHandler = 0;
};

}  // namespace TempoDrive
