/*
 * Turns elapsed seconds into a loop number and a position inside that loop, eases the position and
 * passes the progress to the apply callback. The manager feeds frame time into Advance, which
 * renders through GotoElapsed and, at the end of the last loop, leaves through Finish,
 * FireComplete and Die. Kill can take the same way out early. User callbacks may kill the tween
 * while it is on this path, so m_killed is tested again after they have run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace Engine {

Tween::Tween(float duration) : m_duration(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

TweenPtr Tween::Create(float duration, std::function<void(float)> apply, Callback begin) {
    TweenPtr t(new Tween(duration));
    t->m_apply = std::move(apply);
    t->m_begin = std::move(begin);
    TweenManager::Add(t);
    return t;
}

TweenPtr Tween::SetDelay(float seconds) {
    m_delay = std::max(0.0f, seconds);
    return shared_from_this();
}

TweenPtr Tween::SetEase(Ease::Type ease) {
    m_ease = ease;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes one play, and any negative count is stored as -1, so the rest of the class can
    // test m_loops < 0.
    m_loops = loops < 0 ? -1 : std::max(1, loops);
    m_loopType = type;
    return shared_from_this();
}

TweenPtr Tween::SetUnscaledTime(bool unscaled) {
    m_unscaled = unscaled;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(Ref<Object> target) {
    m_target = target;
    m_hasTarget = true;
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(Callback callback) {
    m_onUpdate = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(Callback callback) {
    m_onComplete = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(Callback callback) {
    m_onKill = std::move(callback);
    return shared_from_this();
}

void Tween::Pause() {
    m_paused = true;
}

void Tween::Play() {
    m_paused = false;
}

int Tween::EffectiveLoops() const {
    // A nested endless tween plays one loop, which matches the length FullDuration reports for it.
    if (m_loops < 0)
        return m_nested ? 1 : -1;
    return m_loops;
}

double Tween::FullDuration() const {
    const int loops = m_loops < 0 ? 1 : m_loops;
    return m_delay + LoopDuration() * loops;
}

bool Tween::GotoElapsed(double elapsed) {
    if (elapsed < m_delay) {
        // Only a sequence playing backwards brings a tween back into its delay.
        if (m_begun)
            Rewind();
        return false;
    }
    const double d = LoopDuration();
    const int loops = EffectiveLoops();
    const double t = elapsed - m_delay;
    int64_t loop = 0;
    double pos = 0.0;
    bool done = false;
    if (d <= 0.0) {
        // A tween without length goes straight to its last loop, since t / d below would divide by
        // zero. Even an endless one is done after this.
        loop = loops < 0 ? 0 : loops - 1;
        done = true;
    } else if (loops >= 0 && t >= d * loops) {
        loop = loops - 1;
        pos = d;
        done = true;
    } else {
        // With delay 1, d 2 and 3 loops, elapsed 4.5 gives t 3.5, so loop 1 at pos 1.5. Elapsed 7
        // gives t 6 and takes the branch above: loop 2, pos 2, done.
        loop = static_cast<int64_t>(std::floor(t / d));
        pos = std::min(t - static_cast<double>(loop) * d, d);
    }
    if (!TargetAlive())
        return done;
    if (!m_begun) {
        m_begun = true;
        if (m_begin)
            m_begin();
    }
    // Tells Kill(true) that it was called from inside apply, so it doesn't start a second render
    // within this one.
    m_rendering = true;
    Render(loop, pos, done);
    m_rendering = false;
    if (m_onUpdate) {
        Callback cb = m_onUpdate;  // the callback may replace itself
        cb();
    }
    return done;
}

void Tween::Render(int64_t loop, double pos, bool) {
    if (!m_apply)
        return;
    const double d = LoopDuration();
    const bool forward = Forward(loop);
    float p;
    if (d <= 0.0) {
        p = forward ? 1.0f : 0.0f;
    } else {
        const double local = forward ? pos : d - pos;
        // A backward loop mirrors the time before easing: d 2 and pos 0.5 give local 1.5, so the
        // ease is read at 0.75. At the end it is skipped to land on exactly 1.
        p = local >= d ? 1.0f : Ease::Evaluate(m_ease, static_cast<float>(local / d));
    }
    m_apply(p);
}

void Tween::Rewind() {
    m_complete = false;
    if (m_begun && m_apply && TargetAlive())
        m_apply(0.0f);
}

void Tween::Advance(double dt) {
    m_elapsed += dt;
    if (GotoElapsed(m_elapsed))
        Finish();
}

void Tween::FireComplete() {
    m_complete = true;
    if (m_onComplete) {
        Callback cb = m_onComplete;
        cb();
    }
}

void Tween::Finish() {
    if (m_killed)
        return;
    FireComplete();
    Die();
}

void Tween::Die() {
    if (m_killed)
        return;  // a callback got here first
    m_killed = true;
    OnKilled();
    if (m_onKill) {
        Callback cb = m_onKill;
        cb();
    }
}

void Tween::Kill(bool complete) {
    if (m_killed)
        return;
    if (complete && !m_complete) {
        if (!m_rendering && TargetAlive()) {
            if (EffectiveLoops() >= 0) {
                // The stored time moves to the end but is not pulled back if it is already past
                // it.
                m_elapsed = std::max(m_elapsed, FullDuration());
                GotoElapsed(FullDuration());
            } else {
                // Endless: the end of the loop it is in.
                const double d = LoopDuration();
                const double t = std::max(0.0, m_elapsed - m_delay);
                const int64_t loop = d > 0.0 ? static_cast<int64_t>(std::floor(t / d)) : 0;
                if (!m_begun) {
                    m_begun = true;
                    if (m_begin)
                        m_begin();
                }
                m_rendering = true;
                Render(loop, d, true);
                m_rendering = false;
            }
            if (m_killed)
                return;  // killed from its own OnUpdate
        }
        FireComplete();
    }
    Die();
}

}  // namespace Engine
