/*
 * Keeps the list of live tweens for the current runtime and advances them from one hook in
 * Phase::Update. Callbacks run in the middle of that walk and may create, kill or detach tweens,
 * so the active list keeps its layout until the walk is over: new tweens wait in pending, dead and
 * detached ones are flagged and swept out afterwards. The public queries and KillAll look at both
 * lists and skip flagged entries.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct State {
    std::vector<TweenPtr> active;
    std::vector<TweenPtr> pending;  // made during Update
    bool updating = false;
    bool hooked = false;
};

// The current runtime's tweens (EngineContext::Part::Tweens).
State& S() {
    return Runtime::Instance().context().Get<State>(EngineContext::Part::Tweens);
}

}  // namespace

void* ContextParts::NewTweens(Runtime&) {
    return new State();
}

void ContextParts::DeleteTweens(void* part) {
    // Tweens still held elsewhere belong to a world that is gone: they never run again.
    auto* s = static_cast<State*>(part);
    TweenManager::Retire(s->active);
    TweenManager::Retire(s->pending);
    delete s;
}

void TweenManager::Retire(const std::vector<TweenPtr>& tweens) {
    // Sets the flag directly instead of calling Kill, so no OnComplete or OnKill runs. Handles
    // still held outside then report inactive, and a later Kill on them returns at once.
    for (const TweenPtr& t : tweens)
        t->m_killed = true;
}

void TweenManager::EnsureHooked() {
    State& s = S();
    if (s.hooked)
        return;
    // Added on first use, so its place among the phase's hooks follows the order of first use.
    s.hooked = true;
    Runtime::Instance().AddHook(Phase::Update, [] { TweenManager::Update(); });
}

void TweenManager::Add(const TweenPtr& tween) {
    EnsureHooked();
    State& s = S();
    (s.updating ? s.pending : s.active).push_back(tween);
}

// Takes a tween off the manager without killing it. Outside Update the entry is erased, and the
// return must follow at once because the erase invalidates the loop's iterators.
void TweenManager::Remove(const Tween* tween) {
    State& s = S();
    for (auto* list : {&s.active, &s.pending})
        for (auto& t : *list)
            if (t.get() == tween) {
                // Cleared in place: Update may be walking the list.
                if (s.updating)
                    t->m_nested = true;
                else
                    list->erase(std::find(list->begin(), list->end(), t));
                return;
            }
}

void TweenManager::Update() {
    State& s = S();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    s.updating = true;
    for (size_t i = 0; i < s.active.size(); ++i) {
        TweenPtr t = s.active[i];  // keeps it alive through its callbacks
        if (t->m_killed || t->m_nested)
            continue;
        // Tested before the pause flag, so a paused tween whose target is gone is killed too
        // instead of staying in the list.
        if (!t->TargetAlive()) {
            t->Kill(false);
            continue;
        }
        if (t->m_paused)
            continue;
        t->Advance(t->m_unscaled ? unscaled : scaled);
    }
    s.updating = false;
    s.active.erase(std::remove_if(s.active.begin(), s.active.end(),
                                  [](const TweenPtr& t) { return t->m_killed || t->m_nested; }),
                   s.active.end());
    // Joined after the sweep, so tweens made in this walk get no time from this frame. One that
    // was already killed while pending comes along too, and the next Update skips and removes it.
    if (!s.pending.empty()) {
        s.active.insert(s.active.end(), s.pending.begin(), s.pending.end());
        s.pending.clear();
    }
}

int TweenManager::KillAll(Ref<Object> target, bool complete) {
    EnsureHooked();
    State& s = S();
    // Collected first and killed afterwards: Kill runs callbacks, and a tween created there can
    // grow the list being walked. The copied pointers also keep each tween alive until its turn.
    std::vector<TweenPtr> hit;
    for (auto* list : {&s.active, &s.pending})
        for (auto& t : *list)
            if (!t->m_killed && !t->m_nested && t->m_hasTarget && t->m_target == target)
                hit.push_back(t);
    for (auto& t : hit)
        t->Kill(complete);
    return static_cast<int>(hit.size());
}

int TweenManager::KillAll(bool complete) {
    EnsureHooked();
    State& s = S();
    std::vector<TweenPtr> hit;
    for (auto* list : {&s.active, &s.pending})
        for (auto& t : *list)
            if (!t->m_killed && !t->m_nested)
                hit.push_back(t);
    for (auto& t : hit)
        t->Kill(complete);
    return static_cast<int>(hit.size());
}

bool TweenManager::IsTweening(Ref<Object> target) {
    EnsureHooked();
    State& s = S();
    for (auto* list : {&s.active, &s.pending})
        for (auto& t : *list)
            if (!t->m_killed && !t->m_nested && t->m_hasTarget && t->m_target == target)
                return true;
    return false;
}

size_t TweenManager::activeCount() {
    EnsureHooked();
    State& s = S();
    size_t n = 0;
    for (auto* list : {&s.active, &s.pending})
        for (auto& t : *list)
            if (!t->m_killed && !t->m_nested)
                ++n;
    return n;
}

}  // namespace Engine
