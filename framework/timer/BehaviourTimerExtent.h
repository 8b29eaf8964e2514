#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Engine {
class Component;
}

namespace NimbusFramework {

// Delayed and repeating callbacks as routines on a component. They wait in game time (Engine::Time,
// scaled), so they freeze while the time scale is 0, and they end silently when the component is
// disabled or its object is deactivated or destroyed. Each returns the routine's handle
// (component->StopRoutine(handle) cancels it); an empty handle when there is no component.
class BehaviourTimerExtent {
public:
    using Action = std::function<void()>;

    // Waits delayTime seconds, then runs callback once.
    static Engine::RoutineHandle AddTimer(Engine::Component* component, float delayTime, Action callback);
    // Waits delayTime, then forever: runs callback, waits interval.
    static Engine::RoutineHandle AddTimer(Engine::Component* component, float delayTime, float interval,
                                          Action callback);
    // Waits delayTime, then excuteTimes times: runs callback, waits interval. The routine ends after the
    // wait that follows the last run; excuteTimes <= 0 never runs callback.
    static Engine::RoutineHandle AddTimer(Engine::Component* component, float delayTime, float interval,
                                          int excuteTimes, Action callback);
};

}  // namespace NimbusFramework
