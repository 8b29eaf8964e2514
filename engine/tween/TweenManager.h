#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {

// Plays every live tween once per frame in Phase::Update, with Time::deltaTime or, for unscaled
// tweens, Time::unscaledDeltaTime. Tweens made while the manager is playing (in a callback) start in
// the next frame. Its state belongs to the current runtime (EngineContext::Part::Tweens); it hooks itself
// into the runtime with the first tween. A Runtime::Reset drops every tween of the old runtime without
// callbacks.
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
    friend void ContextParts::DeleteTweens(void* part);
    static void Add(const TweenPtr& tween);
    static void Remove(const Tween* tween);
    static void EnsureHooked();
    static void Update();
    // Stops the tweens for good without callbacks (their runtime is gone).
    static void Retire(const std::vector<TweenPtr>& tweens);
};

}  // namespace Engine
