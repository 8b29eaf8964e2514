/*
 * Implements one-shot, endless and counted timers as coroutines; each AddTimer overload starts the
 * matching one on the given component. The coroutines take their parameters by value, because
 * their frames must keep the callback and times after AddTimer has returned.
 */
#include "framework/timer/BehaviourTimerExtent.h"

#include "engine/core/Component.h"

namespace NimbusFramework {

namespace {
Engine::Routine Once(float delayTime, BehaviourTimerExtent::Action callback) {
    co_await Engine::WaitSeconds{delayTime};
    if (callback)
        callback();
}

Engine::Routine Forever(float delayTime, float interval, BehaviourTimerExtent::Action callback) {
    co_await Engine::WaitSeconds{delayTime};
    // The loop has no exit condition, so the routine runs until it is stopped from outside.
    while (true) {
        if (callback)
            callback();
        co_await Engine::WaitSeconds{interval};
    }
}

Engine::Routine Times(float delayTime, float interval, int excuteTimes,
                      BehaviourTimerExtent::Action callback) {
    co_await Engine::WaitSeconds{delayTime};
    while (excuteTimes > 0) {
        // Counted down before the callback. With delayTime 1, interval 2 and excuteTimes 3, the
        // callback runs at about 1, 3 and 5 seconds, and the routine ends at about 7.
        --excuteTimes;
        if (callback)
            callback();
        co_await Engine::WaitSeconds{interval};
    }
}
}  // namespace

Engine::RoutineHandle BehaviourTimerExtent::AddTimer(Engine::Component* component, float delayTime,
                                                     Action callback) {
    if (!component)
        return {};
    return component->StartRoutine(Once(delayTime, std::move(callback)));
}

Engine::RoutineHandle BehaviourTimerExtent::AddTimer(Engine::Component* component, float delayTime,
                                                     float interval, Action callback) {
    if (!component)
        return {};
    return component->StartRoutine(Forever(delayTime, interval, std::move(callback)));
}

Engine::RoutineHandle BehaviourTimerExtent::AddTimer(Engine::Component* component, float delayTime,
                                                     float interval, int excuteTimes, Action callback) {
    if (!component)
        return {};
    return component->StartRoutine(Times(delayTime, interval, excuteTimes, std::move(callback)));
}

}  // namespace NimbusFramework
