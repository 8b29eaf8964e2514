/*
 * Builds the runtime's subsystems through a table of create and destroy functions and stores them
 * as untyped pointers. Each slot keeps its own destroy function, so the destructor needs no
 * knowledge of the types.
 */
#include "engine/core/EngineContext.h"

#include <iterator>

#include "engine/core/Check.h"

namespace Engine {

namespace {

struct Factory {
    void* (*create)(Runtime&);
    void (*destroy)(void*);
};

// Indexed by EngineContext::Part.
constexpr Factory kFactories[] = {
    {ContextParts::NewPhysics, ContextParts::DeletePhysics},
    {ContextParts::NewSplines, ContextParts::DeleteSplines},
    {ContextParts::NewTweens, ContextParts::DeleteTweens},
    {ContextParts::NewLayout, ContextParts::DeleteLayout},
    {ContextParts::NewWeb, ContextParts::DeleteWeb},
};
// Catches a missing or extra row, but not rows in the wrong order.
static_assert(std::size(kFactories) == static_cast<size_t>(EngineContext::Part::Count));

}  // namespace

EngineContext::EngineContext(Runtime& runtime) : m_runtime(runtime) {
    for (size_t i = 0; i < m_parts.size(); ++i) {
        m_parts[i] = Slot{kFactories[i].create(runtime), kFactories[i].destroy};
        ENGINE_ASSERT(m_parts[i].object, "engine context part not built");
    }
}

EngineContext::~EngineContext() {
    // With five parts the body sees 4 down to 0; the unsigned index is tested before it is
    // decremented.
    for (size_t i = m_parts.size(); i-- > 0;) {
        Slot& slot = m_parts[i];
        if (slot.object)
            slot.destroy(slot.object);
        slot = Slot{};
    }
}

}  // namespace Engine
