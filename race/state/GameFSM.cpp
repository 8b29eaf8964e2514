/*
 * Owns one object per race state and moves between them by key. A change runs in a fixed order:
 * OnExit of the old state, the new current pointer, the observer, then OnEnter of the new state.
 * The states drive the machine themselves by calling ChangeStatus from their own callbacks.
 */
#include "race/state/GameFSM.h"

#include <string>

#include "engine/core/Log.h"
#include "race/state/GameEndState.h"
#include "race/state/GameInterludeState.h"
#include "race/state/GameLoadState.h"
#include "race/state/GameReadyState.h"
#include "race/state/GameRewardState.h"
#include "race/state/GameRunningState.h"
#include "race/state/GameSettlementState.h"

namespace TempoDrive {

// Registers without entering: there is no current state until the first ChangeStatus.
GameFSM::GameFSM() {
    RegisteState(std::make_unique<GameLoadState>(this));
    RegisteState(std::make_unique<GameReadyState>(this));
    RegisteState(std::make_unique<GameRunningState>(this));
    RegisteState(std::make_unique<GameInterludeState>(this));
    RegisteState(std::make_unique<GameRewardState>(this));
    RegisteState(std::make_unique<GameEndState>(this));
    RegisteState(std::make_unique<GameSettlementState>(this));
}

// The pointer is cleared before OnExit, so a state can tell a shutdown from a change of state;
// GameReadyState uses this to skip its level start. A second call does nothing.
void GameFSM::Shutdown() {
    if (m_currentState) {
        BaseGameState* leaving = m_currentState;
        m_currentState = nullptr;
        leaving->OnExit();
    }
}

void GameFSM::ChangeStatus(GameState key) {
    if (m_currentState && m_currentState->gameState() == key)
        return;
    // Looked up before the old state is left, so an unknown key leaves the machine as it was.
    auto it = m_gameStateDic.find(key);
    if (it == m_gameStateDic.end()) {
        Engine::Log::Error(std::string("不存在状态: ") + EnumMemberName(key));
        return;
    }
    std::optional<GameState> from;
    if (m_currentState) {
        from = m_currentState->gameState();
        m_currentState->OnExit();
    }
    Engine::Log::Info(std::string("状态切换: <b>") + (from ? EnumMemberName(*from) : "") + " => " +
                      EnumMemberName(key) + "</b>");
    // Set before OnEnter, since a state may test IsCurrent or ask for another change while it is
    // being entered.
    m_currentState = it->second.get();
    if (s_observer)
        s_observer(from, key);
    m_currentState->OnEnter();
}

bool GameFSM::RegisteState(std::unique_ptr<BaseGameState> state) {
    if (!state)
        return false;
    // Read before the move below, which leaves state null.
    const GameState key = state->gameState();
    if (m_gameStateDic.count(key)) {
        Engine::Log::Error(std::string("状态已注册: ") + EnumMemberName(key));
        return false;
    }
    m_gameStateDic.emplace(key, std::move(state));
    return true;
}

void GameFSM::UnRegisteState(GameState key) {
    auto it = m_gameStateDic.find(key);
    if (it == m_gameStateDic.end()) {
        Engine::Log::Error(std::string("不存在状态: ") + EnumMemberName(key));
        return;
    }
    // Erasing destroys the state object, so a pointer to it must be dropped first.
    if (m_currentState == it->second.get())
        m_currentState = nullptr;
    m_gameStateDic.erase(it);
}

void GameFSM::OnUpdate() {
    if (m_currentState)
        m_currentState->OnUpdate();
}

std::optional<GameState> GameFSM::currentKey() const {
    if (!m_currentState)
        return std::nullopt;
    return m_currentState->gameState();
}

}  // namespace TempoDrive
