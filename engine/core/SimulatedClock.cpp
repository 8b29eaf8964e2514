/*
 * Derives wall time by rounding total elapsed seconds, so rounding does not build up: three 1/60 s
 * frames give 50 ms.
 */
#include "engine/core/SimulatedClock.h"

#include <cmath>

namespace Engine {

SimulatedClock::SimulatedClock(double frameSeconds, int64_t startUnixMillis)
    : m_frameSeconds(frameSeconds), m_startMillis(startUnixMillis) {}

int64_t SimulatedClock::UnixMillis() const {
    return m_startMillis + static_cast<int64_t>(std::llround(m_seconds * 1000.0));
}

}  // namespace Engine
