#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Clock.h"

namespace Engine {

class Component;
class EngineContext;
class GameObject;
class Object;
class SceneManager;
class RoutineScheduler;

// Points of the frame where engine systems plug in (web polling, tweens, triggers, UI, rendering...).
enum class Phase {
    Input,          // platform events and pointer input collected
    FixedUpdate,    // inside each fixed step, after the components' FixedUpdate (spline followers)
    Physics,        // inside each fixed step, last: trigger overlaps and enter events
    EventSystem,    // pointer input dispatched to the UI
    Update,         // after the components' Update and the routines: timers, tweens, audio
    LateUpdate,     // after the components' LateUpdate
    AsyncDelivery,  // finished asynchronous work delivered on the main thread
    Render,         // after the destroy flush
    Count
};

// The main loop. Each frame, in this order:
//   1. clock.BeginFrame, platform events and input (Phase::Input)
//   2. time: unscaled delta = frame time capped at maximumDeltaTime; delta = unscaled * timeScale
//   3. fixed steps of 0.02 s from an accumulator of scaled time, at most maxFixedStepsPerFrame:
//      components' FixedUpdate, Phase::FixedUpdate (followers), Phase::Physics (trigger enters)
//   4. Phase::EventSystem (UI pointer dispatch)
//   5. Start for components not started yet, components' Update, routines, Phase::Update
//   6. components' LateUpdate, Phase::LateUpdate
//   7. Phase::AsyncDelivery: posted main-thread work (asset loads, web answers, scene loads)
//   8. deferred destroy flush
//   9. Phase::Render
// With timeScale 0 no fixed step runs and scaled waits freeze; unscaled ones go on.
class Runtime {
public:
    using Hook = std::function<void()>;

    static Runtime& Instance();
    // Tears everything down and starts over with the given clock. Teardown order: all scenes and the
    // destroy queue (components still reach every subsystem while they go), the routines, the engine
    // context (EngineContext::Part in reverse), then the hooks and queued work. A new runtime is built in
    // the opposite order: clock, scenes, routines, then its engine context.
    static void Reset(std::unique_ptr<Clock> clock = nullptr);

    Clock& clock() { return *m_clock; }
    // The engine subsystems of this runtime (see EngineContext).
    EngineContext& context() { return *m_context; }
    SceneManager& scenes() { return *m_scenes; }
    RoutineScheduler& routines() { return *m_routines; }

    void Tick();
    void RunFrames(int frames);
    // Runs frames until pred() is true or maxFrames pass; returns whether pred() became true.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames);

    // Hooks run in ascending order within their phase; returns an id for RemoveHook.
    int AddHook(Phase phase, Hook hook, int order = 0);
    void RemoveHook(int id);

    // Thread-safe: fn runs on the main thread during the AsyncDelivery phase of a later frame
    // (never inside the call, never in the frame's delivery that is already running).
    void Post(std::function<void()> fn);
    // Main thread only: fn runs at the AsyncDelivery phase of frame frameCount()+frames (frames >= 1).
    void PostAfterFrames(int frames, std::function<void()> fn);

    void Destroy(Object* object, float delaySeconds = 0.0f);
    // Runs the destroy flush now (scene unloads, tests).
    void FlushDestroyed();

    // The clock's reading when this frame began: what the fixed-step time of the frame stands for.
    double frameStartSeconds() const { return m_lastClock; }
    // Scaled time gathered for fixed steps but not stepped yet (under one step, or negative after a
    // correction backwards), seconds.
    double pendingFixedTime() const { return m_fixedAccumulator; }
    // Moves the fixed-step time by `seconds`: forward runs that many extra steps in the next frame (on top
    // of its maxFixedSteps, so a stall the outside clock puts back is made up at once), backward holds
    // steps back. For keeping game time on an outside clock.
    void AdjustFixedTime(double seconds);

    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return m_paused; }
    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    size_t componentCount() const { return m_componentCount; }

    ~Runtime();

private:
    friend class Component;
    friend class GameObject;
    Runtime(std::unique_ptr<Clock> clock);
    static void Create(std::unique_ptr<Clock> clock);
    // Scenes, destroy queue, routines and engine context, in that order.
    void TearDown();
    void Register(Component* c);
    void Unregister(Component* c);
    void RunHooks(Phase phase);
    void FixedStep();
    void DeliverPosted();
    void ProcessDelayedDestroys();
    void DestroyNow(Object* object);

    struct HookEntry {
        int id;
        int order;
        Hook hook;
    };
    struct Posted {
        int64_t frame;
        std::function<void()> fn;
    };
    struct Delayed {
        double due;  // scaled time
        uint32_t slot, generation;
    };

    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<EngineContext> m_context;
    std::vector<HookEntry> m_hooks[static_cast<int>(Phase::Count)];
    int m_nextHookId = 1;
    std::vector<Component*> m_components;  // creation order; null holes compacted at the flush
    size_t m_componentCount = 0;
    bool m_componentHoles = false;
    std::vector<Object*> m_destroyQueue;
    std::vector<Delayed> m_delayed;
    std::mutex m_postMutex;
    std::vector<Posted> m_posted;
    // Time::frameCount() as of the latest tick, for Post from other threads (which must not read the
    // main thread's frame counter). Guarded by m_postMutex.
    int64_t m_postFrame = 0;
    double m_lastClock = 0.0;
    double m_fixedAccumulator = 0.0;
    double m_fixedCatchUp = 0.0;  // forward adjustments the next frame steps beyond its cap
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_firstFrame = true;
};

// Deferred destroy of a GameObject (with its children) or a Component, at the end of the frame.
inline void Destroy(Object* object, float delaySeconds = 0.0f) {
    Runtime::Instance().Destroy(object, delaySeconds);
}

}  // namespace Engine
