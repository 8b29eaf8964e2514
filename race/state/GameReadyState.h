#pragma once

#include "engine/core/Ref.h"
#include "race/state/BaseGameState.h"

namespace Engine {
class SplineFollower;
}

namespace TempoDrive {

// The idle lap before the start tap: the vehicle circles over loop segments. After the tap the song's road
// is appended; the second segment end after the tap starts the run.
class GameReadyState : public BaseGameState {
public:
    static constexpr GameState kKey = GameState::GameReadyState;
    explicit GameReadyState(GameFSM* fsm) : BaseGameState(kKey, fsm) {}

    void OnEnter() override;
    void OnExit() override;

    // The race view's touch surface, on the first press in this state.
    void StartGame();

    // The race follower this state subscribed to; weak, it goes with the scene.
    Engine::Ref<Engine::SplineFollower> _follower;
    float _readyTimer = 0.0f;  // unscaled seconds at entry
    bool _isGameStart = false;
    bool _isPassOnce = false;

private:
    void OnEndReached();
    void PlaceOnSecondToLast();

    int m_endHandler = 0;
};

}  // namespace TempoDrive
