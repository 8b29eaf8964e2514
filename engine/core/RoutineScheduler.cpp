/*
 * Drives coroutines across frames: Start runs a routine to its first wait and files it as an
 * entry, Tick steps the entries whose wait is over, and Reclaim frees finished and stopped ones.
 * Routines awaiting one another form a chain through wait.child, of which an entry holds only the
 * outermost handle. While m_ticking is set, stopping merely marks entries, because a coroutine may
 * stop itself and its frame must not be destroyed while it executes.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_entries)
        DestroyChain(e.handle);
    m_entries.clear();
}

void RoutineScheduler::DestroyChain(Routine::Handle h) {
    while (h) {
        // The child handle lives in the parent's promise, so it is read before destroy frees that
        // promise.
        Routine::Handle child =
            h.promise().wait.kind == Routine::Wait::Kind::Child ? h.promise().wait.child : nullptr;
        h.destroy();
        h = child;
    }
}

bool RoutineScheduler::Ready(Routine::Handle h) {
    auto& w = h.promise().wait;
    using K = Routine::Wait::Kind;
    switch (w.kind) {
        case K::None:
            return true;
        case K::NextFrame:
            return Time::frameCount() > w.frame;
        case K::Scaled:
            // The slack lets a wait end on its proper frame when summed frame times fall a
            // rounding error short of due.
            return Time::time() >= w.due - 1e-9;
        case K::Unscaled:
            return Time::unscaledTime() >= w.due - 1e-9;
        case K::Condition:
            return !w.condition || w.condition();
        case K::Operation:
            return !w.operation || w.operation->isDone();
        case K::Child:
            return false;
    }
    return true;
}

// Drives one routine (and the child it waits on). Returns true when h has run to its end.
bool RoutineScheduler::Step(Routine::Handle h) {
    auto& w = h.promise().wait;
    if (w.kind == Routine::Wait::Kind::Child) {
        Routine::Handle child = w.child;
        // The innermost routine goes first; when a child ends here, its parent resumes within the
        // same tick.
        if (!child || Step(child)) {
            if (child)
                child.destroy();
            w = Routine::Wait{};
        } else {
            return false;
        }
    } else if (!Ready(h)) {
        return false;
    } else {
        w = Routine::Wait{};
    }
    // The old wait had to be cleared before this call, because the next co_await stores its new
    // wait during it.
    h.resume();
    if (h.done())
        return true;
    // A freshly awaited child starts at once, up to its own first wait.
    if (h.promise().wait.kind == Routine::Wait::Kind::Child && h.promise().wait.child) {
        Routine::Handle child = h.promise().wait.child;
        child.resume();
        if (child.done()) {
            child.destroy();
            // A child that ended without waiting still costs its parent a frame: awaited in frame
            // 10, the parent resumes in frame 11.
            h.promise().wait = Routine::Wait{};
            h.promise().wait.kind = Routine::Wait::Kind::NextFrame;
            h.promise().wait.frame = Time::frameCount();
        }
    }
    return h.done();
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    Entry e{m_nextId++, Ref<Component>(host), h};
    // Run at once to the first wait.
    h.resume();
    if (h.promise().wait.kind == Routine::Wait::Kind::Child && h.promise().wait.child) {
        Routine::Handle child = h.promise().wait.child;
        child.resume();
        if (child.done()) {
            child.destroy();
            h.promise().wait = Routine::Wait{};
            h.promise().wait.kind = Routine::Wait::Kind::NextFrame;
            h.promise().wait.frame = Time::frameCount();
        }
    }
    if (h.done()) {
        h.destroy();
        // No entry was filed, so this handle tests true while IsRunning reports false.
        return RoutineHandle(e.id);
    }
    m_entries.push_back(e);
    return RoutineHandle(e.id);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (auto& e : m_entries)
        if (e.id == handle.id())
            e.stopped = true;
    if (!m_ticking)
        Reclaim();
}

void RoutineScheduler::Reclaim() {
    for (auto& e : m_entries)
        if (e.stopped)
            DestroyChain(e.handle);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](auto& e) { return e.stopped; }),
                    m_entries.end());
}

void RoutineScheduler::StopAll(const Component* host) {
    bool any = false;
    // The host is matched through its Ref, so it must still be alive when this is called.
    for (auto& e : m_entries)
        if (e.host.get() == host) {
            e.stopped = true;
            any = true;
        }
    if (any && !m_ticking)
        Reclaim();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    for (auto& e : m_entries)
        if (e.id == handle.id() && !e.stopped)
            return true;
    return false;
}

void RoutineScheduler::Tick() {
    m_ticking = true;
    // Routines started during this tick are appended and first resumed next frame.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = m_entries[i];
        if (e.stopped)
            continue;
        Component* host = e.host.get();
        if (!host || host->destroyRequested() || !host->gameObject() ||
            !host->gameObject()->activeInHierarchy()) {
            // A host found inactive ends its routine for good; activating it again resumes
            // nothing.
            e.stopped = true;
            continue;
        }
        Routine::Handle h = e.handle;
        // Step may run code that calls Start, whose push_back can move the entries, so e is stale
        // afterwards and the entry is indexed afresh.
        if (Step(h))
            m_entries[i].stopped = true;
    }
    m_ticking = false;
    Reclaim();
}

}  // namespace Engine
