/*
 * Plays named clips as a state machine on a time cursor. Step takes at most one transition,
 * advances the clock, runs the events that the time has passed and then samples the pose.
 * m_current, m_time and m_nextEvent together say where playback stands, and Enter resets them as
 * one. Play switches state at once, whereas triggers and bools wait for the next Step.
 */
#include "race/vehicle/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace TempoDrive {

void Animator::AddState(const std::string& name, State state) {
    // Step walks the events with a single index and stops at the first one that is still ahead, so
    // they must be in time order. The stable sort keeps events of equal time in the order given.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    m_states[name] = std::move(state);
}

bool Animator::HasState(const std::string& name) const {
    return m_states.count(name) != 0;
}

void Animator::AddTransition(Transition transition) {
    m_transitions.push_back(std::move(transition));
}

bool Animator::Play(const std::string& name) {
    if (!HasState(name))
        return false;
    Enter(name);
    return true;
}

void Animator::SetStateSpeed(const std::string& name, float stateSpeed) {
    auto it = m_states.find(name);
    if (it != m_states.end())
        it->second.speed = stateSpeed;
}

float Animator::GetStateSpeed(const std::string& name) const {
    auto it = m_states.find(name);
    return it == m_states.end() ? 1.0f : it->second.speed;
}

void Animator::SetTrigger(const std::string& name) {
    m_triggers.insert(name);
}

void Animator::ResetTrigger(const std::string& name) {
    m_triggers.erase(name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return m_triggers.count(name) != 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    m_bools[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    m_floats[name] = value;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

void Animator::Enter(const std::string& name) {
    m_current = name;
    m_time = 0.0f;
    m_nextEvent = 0;
    m_history.push_back(name);
    // at() throws for an unknown name, so callers check HasState before entering.
    const State& state = m_states.at(name);
    if (state.sample)
        state.sample(0.0f);
}

bool Animator::TakeTransition() {
    for (const Transition& t : m_transitions) {
        if (!t.from.empty() && t.from != m_current)
            continue;
        // Without this, a bool that stays true would restart its own target on each Step.
        if (t.from.empty() && t.to == m_current)
            continue;
        if (!HasState(t.to))
            continue;
        // A trigger is consumed after the state checks have passed, so one that no transition can
        // use yet stays set. A transition with neither trigger nor bool does not fire.
        if (!t.trigger.empty()) {
            if (!IsTriggerSet(t.trigger))
                continue;
            m_triggers.erase(t.trigger);
        } else if (t.boolName.empty() || GetBool(t.boolName) != t.boolValue) {
            continue;
        }
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Step(float seconds) {
    if (m_current.empty() && !defaultState.empty() && HasState(defaultState))
        Enter(defaultState);
    TakeTransition();
    if (m_current.empty())
        return;
    // Copy what is needed: events may enter another state.
    const std::string playing = m_current;
    const State& state = m_states.at(playing);
    const float advance = seconds * speed * state.speed;
    // With no advance a clip under way stands still, but at time zero it goes on, so events at 0
    // can still run.
    if (advance <= 0.0f && m_time > 0.0f)
        return;
    float t = m_time + std::max(0.0f, advance);
    const bool ends = !state.loop && t >= state.duration;
    if (ends)
        t = std::max(0.0f, state.duration);
    // Events up to t, in time order; a looping clip restarts its events on every wrap.
    while (m_nextEvent < state.events.size() && state.events[m_nextEvent].time <= t) {
        const Event& e = state.events[m_nextEvent++];
        if (e.action)
            e.action();
        // The action entered another state, which reset the time and event index; going on would
        // overwrite them with this clip's time.
        if (m_current != playing)
            return;
    }
    if (state.loop && state.duration > 0.0f && t >= state.duration) {
        // In a 1.0 s loop, 0.9 plus 0.3 wraps to 0.2; an event at 0.1 then runs on the next
        // advancing Step.
        while (t >= state.duration)
            t -= state.duration;
        m_nextEvent = 0;
    }
    m_time = t;
    if (state.sample)
        state.sample(m_time);
    if (ends && m_current == playing && !state.next.empty() && HasState(state.next))
        Enter(state.next);
}

void Animator::Update() {
    Step(Engine::Time::deltaTime());
}

}  // namespace TempoDrive
