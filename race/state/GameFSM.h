#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "race/state/BaseGameState.h"
#include "race/state/GameState.h"

namespace TempoDrive {

// The race's state machine, one per load of the race scene (made by the race manager's Init). The
// constructor registers one object per state class; a state is never re-entered from itself.
class GameFSM {
public:
    // Every state change of every machine, for run reports: previous key (none on the first change) and the
    // new one. Process-wide; empty by default.
    using Observer = std::function<void(std::optional<GameState> from, GameState to)>;
    static void SetObserver(Observer observer) { s_observer = std::move(observer); }

    GameFSM();
    // Does not leave the current state: by destruction time the scene objects a state subscribed to may
    // already be freed. The owner calls Shutdown while they still live.
    ~GameFSM() = default;
    GameFSM(const GameFSM&) = delete;
    GameFSM& operator=(const GameFSM&) = delete;

    // T is a state class (GameRunningState ...); its key is the GameState member of the same name.
    template <class T>
    void ChangeStatus() {
        ChangeStatus(T::kKey);
    }
    void ChangeStatus(GameState key);

    // The current state as T, or null when it is not a T.
    template <class T>
    T* GetCurrentState() const {
        return dynamic_cast<T*>(m_currentState);
    }
    // The registered state of that key, or null.
    template <class T>
    T* GetState() const {
        auto it = m_gameStateDic.find(T::kKey);
        return it == m_gameStateDic.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    // Adds the state under its key; a key already registered is refused (logged) and the first stays.
    bool RegisteState(std::unique_ptr<BaseGameState> state);
    // Removes the key, or logs "不存在状态: {key}". Removing the current state leaves the machine with none.
    void UnRegisteState(GameState key);

    // Leaves the current state (OnExit, so it drops its subscriptions) and keeps none; no observer call.
    // The owner calls it before the scene objects go (its OnDestroy) or before replacing the machine.
    void Shutdown();

    // The current state's OnUpdate, if there is one.
    void OnUpdate();

    BaseGameState* currentState() const { return m_currentState; }
    // The current key, none before the first change.
    std::optional<GameState> currentKey() const;

private:
    std::map<GameState, std::unique_ptr<BaseGameState>> m_gameStateDic;
    BaseGameState* m_currentState = nullptr;
    static inline Observer s_observer;
};

}  // namespace TempoDrive
