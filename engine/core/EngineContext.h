#pragma once

#include <array>
#include <cstddef>

namespace Engine {

class Runtime;

// The engine subsystems whose state belongs to one runtime: what they track (colliders, followers,
// tweens, layout roots, transfers) lives and dies with the runtime's scenes. The Runtime owns one
// EngineContext; it is built right after the runtime, in the order of Part, and destroyed in reverse,
// after the runtime's scenes and destroy queue are gone and before its hooks and routines. Each
// subsystem's Instance() (or its state accessor) is a one-line forward into the current runtime's context,
// so a second runtime in the same process starts from clean subsystems.
//
// Process-wide on purpose (not here): Log, the asset store's cache and loader table, the render backend,
// the audio device, the preference store and the object slot table (Ref handles must never see a slot's
// generation start again).
class EngineContext {
public:
    // Build order. Later parts may use earlier ones while they are destroyed.
    enum class Part { Physics, Splines, Tweens, Layout, Web, Count };

    explicit EngineContext(Runtime& runtime);
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    Runtime& runtime() const { return m_runtime; }
    // The part's object; T is the type its factory made (see the subsystem's .cpp).
    template <class T>
    T& Get(Part part) const {
        return *static_cast<T*>(m_parts[static_cast<std::size_t>(part)].object);
    }

private:
    struct Slot {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    Runtime& m_runtime;
    std::array<Slot, static_cast<std::size_t>(Part::Count)> m_parts{};
};

// Factories of the parts, defined next to each subsystem.
namespace ContextParts {
void* NewPhysics(Runtime& runtime);
void DeletePhysics(void* part);
void* NewSplines(Runtime& runtime);
void DeleteSplines(void* part);
void* NewTweens(Runtime& runtime);
void DeleteTweens(void* part);
void* NewLayout(Runtime& runtime);
void DeleteLayout(void* part);
void* NewWeb(Runtime& runtime);
void DeleteWeb(void* part);
}  // namespace ContextParts

}  // namespace Engine
