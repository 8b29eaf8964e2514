#pragma once

#include <chrono>

namespace Engine {

// The frame limiter's cadence: frame n is due at start + n * period, whatever the frames before it took.
// A frame that runs late is followed at once by the next one (no sleep) until the cadence is met again,
// so one slow frame costs no frame. The cadence never lags more than `maxBehindPeriods` behind now: a
// loop that cannot keep the rate never sleeps, and after a stall at most that many quick frames follow
// before sleeping starts again.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double periodSeconds = 1.0 / 60.0, int maxBehindPeriods = 4);

    void setPeriod(double periodSeconds);
    Clock::duration period() const { return m_period; }

    // Called when a frame is done at `now`: the moment the next frame should begin (now or later).
    Clock::time_point NextFrameStart(Clock::time_point now);
    // Restarts the cadence at the next call.
    void Reset() { m_deadline = {}; }

private:
    Clock::duration m_period;
    int m_maxBehind;
    Clock::time_point m_deadline{};
};

}  // namespace Engine
