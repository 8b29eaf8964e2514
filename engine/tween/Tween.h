#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// One animation over time. A tween is owned by the TweenManager from creation until it is killed (it
// plays on its own, fire and forget); the shared pointer handed out is a handle for configuring and
// controlling it, and stays safe to use after the tween died (calls are then ignored).
//
// Set it up in the frame it is made: it first renders in the manager's next update, after its delay,
// when it also takes its start value. Time is scaled (Time::deltaTime) unless SetUnscaledTime is set,
// so a paused game (time scale 0) freezes scaled tweens while unscaled ones go on. A tween with a
// target is killed, without completing, once the target object is destroyed.
//
// Order of callbacks: OnUpdate after every render, OnComplete once when the last loop ends (or on
// Kill(true)), OnKill once when the tween dies for any reason (always last).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    enum class LoopType {
        Restart,  // every loop plays from the start value again
        Yoyo,     // odd loops play backwards
    };
    using Callback = std::function<void()>;

    // A tween that calls apply with the eased progress (0 at the start, 1 at the end; the Back and
    // Elastic eases overshoot) over duration seconds. begin runs once, just before the first render,
    // to capture start values.
    static TweenPtr Create(float duration, std::function<void(float)> apply, Callback begin = nullptr);
    virtual ~Tween();

    // Setup; each returns this tween for chaining.
    TweenPtr SetDelay(float seconds);
    TweenPtr SetEase(Ease::Type ease);
    // loops: number of plays, -1 for endless (0 counts as 1).
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetUnscaledTime(bool unscaled = true);
    TweenPtr SetTarget(Ref<Object> target);
    TweenPtr OnUpdate(Callback callback);
    TweenPtr OnComplete(Callback callback);
    TweenPtr OnKill(Callback callback);

    // Stops the tween for good. With complete, it first jumps to its end (the end of the current loop
    // when it loops forever) and calls OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool IsActive() const { return !m_killed; }
    bool IsPlaying() const { return !m_killed && !m_paused; }
    // Reached its end (or was killed with complete).
    bool IsComplete() const { return m_complete; }

    float duration() const { return static_cast<float>(LoopDuration()); }
    float delay() const { return m_delay; }
    Ease::Type ease() const { return m_ease; }
    int loops() const { return m_loops; }
    LoopType loopType() const { return m_loopType; }
    bool unscaledTime() const { return m_unscaled; }
    bool hasTarget() const { return m_hasTarget; }
    const Ref<Object>& target() const { return m_target; }
    // Seconds played, delay included.
    double elapsed() const { return m_elapsed; }

protected:
    explicit Tween(float duration);

    // One play of the tween, without delay and loops.
    virtual double LoopDuration() const { return m_duration; }
    // Draws the state at pos seconds into loop number loop (0-based).
    virtual void Render(int64_t loop, double pos, bool atEnd);
    // Puts the tween back to its start state without any callback.
    virtual void Rewind();
    // Called on kill, before OnKill.
    virtual void OnKilled() {}

    bool Forward(int64_t loop) const { return m_loopType == LoopType::Restart || loop % 2 == 0; }
    bool TargetAlive() const { return !m_hasTarget || m_target.valid(); }

private:
    friend class Sequence;
    friend class TweenManager;

    // Renders the state at elapsed seconds since the start (delay included); true once at the end.
    bool GotoElapsed(double elapsed);
    // Delay plus all loops; an endless tween counts one loop here (how a sequence places it).
    double FullDuration() const;
    int EffectiveLoops() const;
    void Advance(double dt);
    // Natural end: OnComplete, then OnKill.
    void Finish();
    void Die();
    void FireComplete();

    std::function<void(float)> m_apply;
    Callback m_begin;
    Callback m_onUpdate;
    Callback m_onComplete;
    Callback m_onKill;
    Ref<Object> m_target;
    double m_elapsed = 0.0;
    float m_duration = 0.0f;
    float m_delay = 0.0f;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    Ease::Type m_ease = Ease::OutQuad;
    bool m_unscaled = false;
    bool m_hasTarget = false;
    bool m_paused = false;
    bool m_begun = false;
    bool m_complete = false;
    bool m_killed = false;
    bool m_nested = false;  // driven by a sequence, not by the manager
    bool m_rendering = false;
};

}  // namespace Engine
