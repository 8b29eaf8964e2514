#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {

class Component;

// Owns the running routines and resumes them in the Update phase.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component* host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* host);
    bool IsRunning(const RoutineHandle& handle) const;
    size_t count() const { return m_entries.size(); }

    void Tick();

private:
    struct Entry {
        uint64_t id;
        Ref<Component> host;
        Routine::Handle handle;
        bool stopped = false;
    };
    // Resumes the innermost ready routine of the chain; returns true when the top routine has finished.
    void Reclaim();
    static bool Step(Routine::Handle h);
    static bool Ready(Routine::Handle h);
    static void DestroyChain(Routine::Handle h);

    std::vector<Entry> m_entries;
    uint64_t m_nextId = 1;
    bool m_ticking = false;
};

}  // namespace Engine
