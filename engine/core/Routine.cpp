/*
 * Frees coroutine frames for the Routine that owns them, and supplies the header's awaiters with
 * the frame count and clocks from Time.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    failed = true;
    // Rethrown to learn its type. Since nothing escapes, the coroutine goes on to its final
    // suspend, and a failed routine ends as done() like a finished one.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle)
            m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle)
        m_handle.destroy();
}

int64_t RoutineCurrentFrame() {
    return Time::frameCount();
}
double RoutineScaledNow() {
    return Time::time();
}
double RoutineUnscaledNow() {
    return Time::unscaledTime();
}

}  // namespace Engine
