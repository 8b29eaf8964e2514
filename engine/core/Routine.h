#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "engine/core/AsyncOperation.h"

namespace Engine {

// What a suspended routine waits for.
struct WaitNextFrame {};
struct WaitSeconds {  // scaled game time; freezes with timeScale 0
    double seconds;
};
struct WaitRealtime {  // unscaled time
    double seconds;
};
// g++ 12 mis-copies a lambda with non-trivial captures (a std::string, a vector) when the lambda is made
// inside the co_await operand itself: bind it first, `WaitUntil w{[s] {...}}; co_await w;`. Lambdas that
// capture only `this`, pointers, numbers or Refs are safe inline.
struct WaitUntil {
    std::function<bool()> condition;
};

// A routine that waits across frames: a C++20 coroutine returning Routine, started on a host component
// with Component::StartRoutine. Inside it, co_await one of:
//   WaitNextFrame{}, WaitSeconds{s}, WaitRealtime{s}, WaitUntil{pred}, an AsyncOperationPtr,
//   or another Routine (runs it to its end first).
// It runs at once up to its first wait; afterwards it is resumed in the Update phase once its wait is over.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class Kind { None, NextFrame, Scaled, Unscaled, Condition, Operation, Child } kind = Kind::None;
        double due = 0.0;
        int64_t frame = 0;
        std::function<bool()> condition;
        AsyncOperationPtr operation;
        Handle child;
    };

    struct promise_type {
        Wait wait;
        bool failed = false;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        auto await_transform(WaitNextFrame);
        auto await_transform(WaitSeconds w);
        auto await_transform(WaitRealtime w);
        auto await_transform(const WaitUntil& w);
        auto await_transform(AsyncOperationPtr op);
        auto await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine frame (to the scheduler or a parent routine).
    Handle Release() {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(m_handle); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// Awaiter that records the wait in the promise and always suspends.
struct RoutineAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Filled in by the scheduler: the current frame and clocks at the moment of the await.
int64_t RoutineCurrentFrame();
double RoutineScaledNow();
double RoutineUnscaledNow();

inline auto Routine::promise_type::await_transform(WaitNextFrame) {
    Wait w;
    w.kind = Wait::Kind::NextFrame;
    w.frame = RoutineCurrentFrame();
    return RoutineAwaiter{std::move(w)};
}
inline auto Routine::promise_type::await_transform(WaitSeconds s) {
    Wait w;
    w.kind = Wait::Kind::Scaled;
    w.due = RoutineScaledNow() + s.seconds;
    return RoutineAwaiter{std::move(w)};
}
inline auto Routine::promise_type::await_transform(WaitRealtime s) {
    Wait w;
    w.kind = Wait::Kind::Unscaled;
    w.due = RoutineUnscaledNow() + s.seconds;
    return RoutineAwaiter{std::move(w)};
}
// Taken by reference and copied: g++ 12 mis-moves a by-value aggregate temporary of a co_await operand,
// leaving captured strings pointing into the coroutine frame.
inline auto Routine::promise_type::await_transform(const WaitUntil& c) {
    Wait w;
    w.kind = Wait::Kind::Condition;
    w.condition = c.condition;
    return RoutineAwaiter{std::move(w)};
}
inline auto Routine::promise_type::await_transform(AsyncOperationPtr op) {
    Wait w;
    w.kind = Wait::Kind::Operation;
    w.operation = std::move(op);
    return RoutineAwaiter{std::move(w)};
}
inline auto Routine::promise_type::await_transform(Routine&& child) {
    Wait w;
    w.kind = Wait::Kind::Child;
    w.child = child.Release();
    return RoutineAwaiter{std::move(w)};
}

// Identifies a started routine for StopRoutine; empty when the routine could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : m_id(id) {}
    uint64_t id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t m_id = 0;
};

}  // namespace Engine
