#pragma once

#include <chrono>

#include "engine/core/Clock.h"

namespace Engine {

// The machine's clocks; the wall clock may be shifted by a fixed offset (for the --clock option).
class RealClock : public Clock {
public:
    RealClock();
    double MonotonicSeconds() const override;
    int64_t UnixMillis() const override;
    void setWallOffsetMillis(int64_t offset) { m_offset = offset; }

private:
    std::chrono::steady_clock::time_point m_start;
    int64_t m_offset = 0;
};

}  // namespace Engine
