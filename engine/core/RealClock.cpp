/*
 * Measures seconds since construction on the steady clock, which never runs backwards, and Unix
 * milliseconds on the system clock, which alone takes the offset.
 */
#include "engine/core/RealClock.h"

namespace Engine {

RealClock::RealClock() : m_start(std::chrono::steady_clock::now()) {}

double RealClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

int64_t RealClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + m_offset;
}

}  // namespace Engine
