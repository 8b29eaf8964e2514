#pragma once

#include <cstdint>

namespace Engine {

// The one source of time for the process: monotonic seconds for frame timing, and the wall clock
// (Unix milliseconds, UTC) that timers, day counters and sign-in read. Game logic never reads the
// system clock directly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double MonotonicSeconds() const = 0;
    virtual int64_t UnixMillis() const = 0;
    // Called by the Runtime at the start of every frame; a simulated clock advances here.
    virtual void BeginFrame() {}
    virtual bool simulated() const { return false; }
};

}  // namespace Engine
