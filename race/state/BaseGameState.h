#pragma once

#include <memory>

#include "race/state/GameState.h"

namespace TempoDrive {

class GameFSM;
class GameManager;

// One state of the race. The machine owns its states and calls OnEnter, OnUpdate (every physics step
// while the race is not paused) and OnExit.
class BaseGameState {
public:
    BaseGameState(GameState key, GameFSM* fsm) : m_FSM(fsm), m_gameState(key) {}
    virtual ~BaseGameState() = default;
    BaseGameState(const BaseGameState&) = delete;
    BaseGameState& operator=(const BaseGameState&) = delete;

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    GameState gameState() const { return m_gameState; }

protected:
    // The race manager of the loaded race scene, or null.
    static GameManager* Manager();
    // Expires with the state object: asynchronous completions check it before touching the state.
    std::weak_ptr<int> lifeToken() const { return m_life; }
    // Whether this state is the machine's current one.
    bool IsCurrent() const;

    GameFSM* m_FSM;

private:
    GameState m_gameState;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

}  // namespace TempoDrive
