#pragma once

#include "race/state/BaseGameState.h"

namespace TempoDrive {

// The loading chain: music (beat map, then audio), then the track, then the vehicle; each step starts when
// the previous one completes. A song whose audio does not load stops the chain behind the network error view.
class GameLoadState : public BaseGameState {
public:
    static constexpr GameState kKey = GameState::GameLoadState;
    explicit GameLoadState(GameFSM* fsm) : BaseGameState(kKey, fsm) {}

    void OnEnter() override;

    float m_CreateTime = 0.0f;  // unscaled seconds at entry

private:
    void LoadMap();
    void LoadVehicle();
    void Completed();

    // Callbacks of an earlier entry are dropped once the state has been left or re-entered.
    int m_generation = 0;
};

}  // namespace TempoDrive
