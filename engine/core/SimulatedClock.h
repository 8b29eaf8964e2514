#pragma once

#include "engine/core/Clock.h"

namespace Engine {

// A clock that moves only when told: a fixed frame time per frame, from a given wall-clock start.
// Headless runs use it, so a run is the same on every machine for a seed.
class SimulatedClock : public Clock {
public:
    // Default start: 2026-01-01T00:00:00Z.
    explicit SimulatedClock(double frameSeconds = 1.0 / 60.0, int64_t startUnixMillis = 1767225600000LL);

    double MonotonicSeconds() const override { return m_seconds; }
    int64_t UnixMillis() const override;
    void BeginFrame() override { m_seconds += m_frameSeconds; }
    bool simulated() const override { return true; }

    void Advance(double seconds) { m_seconds += seconds; }
    void setFrameSeconds(double s) { m_frameSeconds = s; }
    double frameSeconds() const { return m_frameSeconds; }
    void setWallStart(int64_t unixMillis) { m_startMillis = unixMillis; }

private:
    double m_frameSeconds;
    double m_seconds = 0.0;
    int64_t m_startMillis;
};

}  // namespace Engine
