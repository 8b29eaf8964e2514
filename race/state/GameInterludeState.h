#pragma once

#include "engine/core/Ref.h"
#include "race/state/BaseGameState.h"

namespace Engine {
class SplineFollower;
}

namespace TempoDrive {

// Infinite mode between two songs: loads the next song at a higher speed while the vehicle rolls on over
// loop segments, and runs on once the new song's road is reached.
class GameInterludeState : public BaseGameState {
public:
    static constexpr GameState kKey = GameState::GameInterludeState;
    explicit GameInterludeState(GameFSM* fsm) : BaseGameState(kKey, fsm) {}

    void OnEnter() override;
    void OnExit() override;

    Engine::Ref<Engine::SplineFollower> m_Follower;

private:
    void OnEndReached();
    void MoveToNextSegment();

    int m_endHandler = 0;
    int m_generation = 0;
};

}  // namespace TempoDrive
