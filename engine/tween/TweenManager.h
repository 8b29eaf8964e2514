#pragma once

#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {

// Plays every live tween once per frame in Phase::Update, with Time::deltaTime or, for unscaled
// tweens, Time::unscaledDeltaTime. Tweens made while the manager is playing (in a callback) start in
// the next frame. It hooks itself into the Runtime with the first tween, and again after a
// Runtime::Reset, which drops every tween of the old runtime without callbacks.
class TweenManager {
public:
    // Kills the tweens whose target is target; returns how many.
    static int KillAll(Ref<Object> target, bool complete = false);
    static int KillAll(bool complete = false);
    // Whether a live tween has this target.
    static bool IsTweening(Ref<Object> target);
    // Live tweens played by the manager (children of sequences are not counted).
    static size_t activeCount();

private:
    friend class Tween;
    friend class Sequence;
    static void Add(const TweenPtr& tween);
    static void Remove(const Tween* tween);
    static void EnsureHooked();
    static void Update();
};

}  // namespace Engine
