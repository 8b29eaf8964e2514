/*
 * Keeps a running deadline that advances one period per frame and is pulled forward after long
 * delays.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(double periodSeconds, int maxBehindPeriods)
    : m_maxBehind(std::max(maxBehindPeriods, 1)) {
    setPeriod(periodSeconds);
}

void FramePacer::setPeriod(double periodSeconds) {
    // Written as a negation so that NaN also falls back to 60 Hz.
    if (!(periodSeconds > 0.0))
        periodSeconds = 1.0 / 60.0;
    m_period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(periodSeconds));
    m_deadline = {};
}

FramePacer::Clock::time_point FramePacer::NextFrameStart(Clock::time_point now) {
    if (m_deadline == Clock::time_point{})
        m_deadline = now;  // the first frame starts the cadence
    else if (m_deadline + m_maxBehind * m_period < now)
        m_deadline = now - m_maxBehind * m_period;  // far behind: keep only a bounded catch-up
    // Period 10 ms, limit 4, deadline 100, now 200: the deadline becomes 160, then 170, and 200 is
    // returned.
    m_deadline += m_period;
    return std::max(now, m_deadline);
}

}  // namespace Engine
