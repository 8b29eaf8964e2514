#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"

namespace TempoDrive {

// A small animation state machine for authored objects (vehicles, the race camera, screen effects).
// States are clips: a duration and a sampler called with the state time in seconds every frame on game
// time, so they freeze with the race. Transitions fire on a trigger or a bool parameter, from one state
// or from any; a clip that does not loop goes on to its `next` state when it ends. Events placed at a
// clip time run once per play when the time passes them (an event at the clip's end runs as it ends).
//
//   animator->AddState("Jump", {.duration = 0.8f, .loop = false, .sample = ..., .next = "Drive"});
//   animator->AddTransition({.to = "Jump", .trigger = "Jump"});
//   animator->SetTrigger("Jump");  // taken on the next update
class Animator : public Engine::Component {
public:
    struct Event {
        float time = 0.0f;
        std::function<void()> action;
    };
    struct State {
        float duration = 1.0f;
        bool loop = true;
        std::function<void(float time)> sample{};
        std::vector<Event> events{};
        // Where a clip that does not loop goes when it ends; empty: it holds its last pose.
        std::string next{};
        // Speed factor of this state, on top of the animator's speed.
        float speed = 1.0f;
    };
    struct Transition {
        // Empty: from any state (except the target itself).
        std::string from{};
        std::string to{};
        // Fires when this trigger is set (and consumes it)...
        std::string trigger{};
        // ...or, with no trigger, when this bool parameter equals boolValue.
        std::string boolName{};
        bool boolValue = true;
    };

    // Speed factor of every state.
    float speed = 1.0f;
    // State entered on the first update when nothing was played before.
    std::string defaultState;

    void AddState(const std::string& name, State state);
    bool HasState(const std::string& name) const;
    void AddTransition(Transition transition);
    // False (nothing changes) for an unknown state.
    bool Play(const std::string& name);
    void SetStateSpeed(const std::string& name, float stateSpeed);
    float GetStateSpeed(const std::string& name) const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    const std::string& currentState() const { return m_current; }
    bool IsInState(const std::string& name) const { return m_current == name; }
    // Seconds into the current state.
    float stateTime() const { return m_time; }
    // Every state entered, in order (a run report and tests read it); cleared with ClearHistory.
    const std::vector<std::string>& history() const { return m_history; }
    void ClearHistory() { m_history.clear(); }

    // Advances by seconds (Update uses the game frame time): transitions first, then the clip.
    void Step(float seconds);
    void Update() override;

private:
    void Enter(const std::string& name);
    bool TakeTransition();

    std::unordered_map<std::string, State> m_states;
    std::vector<Transition> m_transitions;
    std::unordered_set<std::string> m_triggers;
    std::unordered_map<std::string, bool> m_bools;
    std::unordered_map<std::string, float> m_floats;
    std::string m_current;
    std::vector<std::string> m_history;
    float m_time = 0.0f;
    size_t m_nextEvent = 0;
};

}  // namespace TempoDrive
