/*
 * Owns the process-wide runtime and its frame loop. Tick takes the time, then runs input, fixed
 * steps, events, updates with routines, late updates, posted callbacks, destruction and rendering,
 * in that order. Components sit as raw pointers in m_components; removal leaves a null there until
 * FlushDestroyed compacts the list, so index loops survive objects coming and going. Destroy marks
 * and queues an object, and DestroyNow later runs its hooks and frees it. The post queue is
 * guarded by a mutex, while the component, hook and destroy lists are not.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Component.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RealClock.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {
std::unique_ptr<Runtime>& InstanceSlot() {
    static std::unique_ptr<Runtime> instance;
    return instance;
}
bool g_constructing = false;
}  // namespace

// Falls back to a RealClock, so a caller wanting another clock has to call Create or Reset.
Runtime& Runtime::Instance() {
    auto& slot = InstanceSlot();
    if (!slot)
        Create(std::make_unique<RealClock>());
    return *slot;
}

void Runtime::Create(std::unique_ptr<Clock> clock) {
    auto& slot = InstanceSlot();
    g_constructing = true;
    slot.reset(new Runtime(std::move(clock)));
    g_constructing = false;
    // Built once the runtime is current: the parts' factories may register with it.
    slot->m_context = std::make_unique<EngineContext>(*slot);
}

void Runtime::Reset(std::unique_ptr<Clock> clock) {
    auto& slot = InstanceSlot();
    if (slot) {
        // Tear down inside a live instance: OnDestroy hooks may still touch the runtime.
        slot->TearDown();
        // unique_ptr empties the slot before it runs the destructor, so a hook calling Instance()
        // from there would build a second runtime; hence the teardown above.
        slot.reset();
    }
    // Time is cleared only after the teardown, so OnDestroy hooks still read the old run's values.
    Time::S() = Time::State{};
    Create(clock ? std::move(clock) : std::make_unique<RealClock>());
}

void Runtime::TearDown() {
    if (m_scenes) {
        m_scenes->UnloadAll();
        for (GameObject* root : m_scenes->persistentScene()->GetRootGameObjects())
            Destroy(root);
        FlushDestroyed();
    }
    // The scheduler must outlast the flush, because DestroyNow calls StopAll on it.
    m_routines.reset();
    m_context.reset();
}

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : m_clock(std::move(clock)),
      m_scenes(std::make_unique<SceneManager>()),
      m_routines(std::make_unique<RoutineScheduler>()) {}

Runtime::~Runtime() {
    // Free every object while the registries they unregister from are still alive (also at process exit).
    TearDown();
    m_scenes.reset();
}

void Runtime::Register(Component* c) {
    m_components.push_back(c);
    ++m_componentCount;
}

void Runtime::Unregister(Component* c) {
    // Usually the most recent entries go first (children, pooled objects), so search from the back.
    for (size_t i = m_components.size(); i-- > 0;)
        if (m_components[i] == c) {
            // A null instead of an erase keeps the other indices steady for a loop that is under
            // way.
            m_components[i] = nullptr;
            m_componentHoles = true;
            --m_componentCount;
            return;
        }
}

int Runtime::AddHook(Phase phase, Hook hook, int order) {
    ENGINE_CHECK_OR_RETURN_V(phase >= Phase::Input && phase < Phase::Count, 0,
                             "hook for a phase that does not exist");
    // An empty hook would read as removed and vanish at the next run of its phase.
    ENGINE_CHECK_OR_RETURN_V(static_cast<bool>(hook), 0, "empty hook");
    auto& list = m_hooks[static_cast<int>(phase)];
    int id = m_nextHookId++;
    // upper_bound places a hook after those of equal order, so ties run in the order they were
    // added: with orders 0, 0, 5, a new 0 lands at index 2.
    auto pos = std::upper_bound(list.begin(), list.end(), order,
                                [](int o, const HookEntry& e) { return o < e.order; });
    list.insert(pos, HookEntry{id, order, std::move(hook)});
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto& list : m_hooks)
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->id == id) {
                it->hook = nullptr;  // removed lazily so a running phase is not disturbed
                return;
            }
}

void Runtime::RunHooks(Phase phase) {
    auto& list = m_hooks[static_cast<int>(phase)];
    bool holes = false;
    // The size is read again on each pass, so a hook appended by a running hook still runs in this
    // phase.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].hook) {
            Hook h = list[i].hook;  // copy: a hook may remove itself
            h();
        } else {
            holes = true;
        }
    }
    if (holes)
        list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return !e.hook; }), list.end());
}

void Runtime::Post(std::function<void()> fn) {
    std::lock_guard lock(m_postMutex);
    // Due one frame after the last number published under the lock: posted during frame 10, it
    // runs in frame 11.
    m_posted.push_back(Posted{m_postFrame + 1, std::move(fn)});
}

void Runtime::PostAfterFrames(int frames, std::function<void()> fn) {
    std::lock_guard lock(m_postMutex);
    // Zero or negative counts behave like Post.
    m_posted.push_back(Posted{m_postFrame + std::max(frames, 1), std::move(fn)});
}

void Runtime::DeliverPosted() {
    const int64_t frame = Time::frameCount();
    std::vector<Posted> due;
    {
        std::lock_guard lock(m_postMutex);
        m_postFrame = frame;
        // The stable partition keeps due callbacks in the order they were posted.
        auto split = std::stable_partition(m_posted.begin(), m_posted.end(),
                                           [frame](const Posted& p) { return p.frame <= frame; });
        due.assign(std::make_move_iterator(m_posted.begin()), std::make_move_iterator(split));
        m_posted.erase(m_posted.begin(), split);
    }
    // Run after the lock is released, so a callback can itself call Post without deadlocking; what
    // it posts waits for a later frame.
    for (auto& p : due)
        p.fn();
}

void Runtime::Destroy(Object* object, float delaySeconds) {
    if (!object || object->m_destroyRequested)
        return;
    if (delaySeconds > 0.0f) {
        // Stored as slot and generation, not as a pointer, since the object may be freed before
        // the delay ends. The delay counts scaled time, so it stands still at timeScale 0, and the
        // object is not marked until then.
        m_delayed.push_back(Delayed{Time::time() + delaySeconds, object->slot(), object->generation()});
        return;
    }
    // Mark the whole subtree so Ref::valid() and lookups see it as gone from now on.
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->m_destroyRequested = true;
        for (auto& c : g->m_components)
            c->m_destroyRequested = true;
        for (auto& ch : g->m_children)
            mark(ch.get());
    };
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        mark(g);
        if (g->isUI())
            GameObject::NoteUIChange();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the transform of an object is not permitted; destroy the object instead");
            return;
        }
        c->m_destroyRequested = true;
        if (c->gameObject() && c->gameObject()->isUI())
            GameObject::NoteUIChange();
    } else {
        // Objects that are neither game objects nor components are marked but not queued.
        object->m_destroyRequested = true;
        return;
    }
    m_destroyQueue.push_back(object);
}

void Runtime::ProcessDelayedDestroys() {
    if (m_delayed.empty())
        return;
    const double now = Time::time();
    std::vector<Delayed> keep;
    for (auto& d : m_delayed) {
        if (d.due <= now) {
            // An object freed in the meantime resolves to null and is skipped, even if its slot
            // has been reused.
            if (Object* o = Object::Resolve(d.slot, d.generation))
                Destroy(o);
        } else {
            keep.push_back(d);
        }
    }
    m_delayed.swap(keep);
}

// Runs the remaining hooks and then frees the object through whichever container owns it. For each
// component the order is OnDisable, stopping its routines, then OnDestroy. The m_destroyed flag
// keeps a component from going through this twice, and one that never awoke gets no OnDestroy.
void Runtime::DestroyNow(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        // Hooks first for the whole subtree (children before parents), then free it in one piece.
        std::function<void(GameObject*)> hooks = [&](GameObject* o) {
            for (size_t i = 0; i < o->m_children.size(); ++i)
                hooks(o->m_children[i].get());
            for (size_t i = o->m_components.size(); i-- > 0;) {
                Component* c = o->m_components[i].get();
                if (c->m_destroyed)
                    continue;
                if (c->m_activeCached) {
                    // Cleared before the call, so the component already counts as inactive inside
                    // OnDisable.
                    c->m_activeCached = false;
                    c->OnDisable();
                }
                m_routines->StopAll(c);
                c->m_destroyed = true;
                if (c->m_awoken)
                    c->OnDestroy();
            }
        };
        hooks(g);
        std::unique_ptr<GameObject> owned;
        if (Transform* p = g->transform()->parent()) {
            auto& sib = p->gameObject()->m_children;
            for (auto it = sib.begin(); it != sib.end(); ++it)
                if (it->get() == g) {
                    // Ownership moves out before the erase, so the object's destructor runs in
                    // owned.reset() with the sibling list already settled.
                    owned = std::move(*it);
                    sib.erase(it);
                    break;
                }
        } else if (g->m_rootScene) {
            owned = g->m_rootScene->TakeRoot(g);
        }
        owned.reset();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        GameObject* g = c->gameObject();
        if (!c->m_destroyed) {
            if (c->m_activeCached) {
                c->m_activeCached = false;
                c->OnDisable();
            }
            m_routines->StopAll(c);
            c->m_destroyed = true;
            if (c->m_awoken)
                c->OnDestroy();
        }
        if (g) {
            auto& comps = g->m_components;
            // Searched only after the hooks have run, since they may have changed the list; the
            // erase frees the component.
            for (auto it = comps.begin(); it != comps.end(); ++it)
                if (it->get() == c) {
                    comps.erase(it);
                    break;
                }
        }
    }
    // Other objects (assets) are owned elsewhere; being marked is all a destroy means for them.
}

void Runtime::FlushDestroyed() {
    // OnDestroy hooks may destroy more; keep flushing until quiet.
    for (int round = 0; round < 16 && !m_destroyQueue.empty(); ++round) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        std::vector<std::pair<uint32_t, uint32_t>> ids;
        ids.reserve(queue.size());
        // Identities are taken before anything is freed. If a parent and its child are both
        // queued, freeing the parent frees the child, whose entry then resolves to null.
        for (Object* o : queue)
            ids.emplace_back(o->slot(), o->generation());
        for (auto& [slot, gen] : ids)
            if (Object* o = Object::Resolve(slot, gen))
                DestroyNow(o);  // may be gone with a parent already
    }
    if (m_componentHoles) {
        // Within Tick this comes after the component loops, so closing the gaps shifts no index in
        // use.
        m_components.erase(std::remove(m_components.begin(), m_components.end(), nullptr),
                           m_components.end());
        m_componentHoles = false;
    }
}

// Advances fixed time by one step, then runs each active component's FixedUpdate, followed by the
// FixedUpdate and Physics hooks. A component that has not started gets Start first, here or in
// Tick's update loop, whichever reaches it sooner.
void Runtime::FixedStep() {
    auto& t = Time::S();
    t.inFixedStep = true;
    t.fixedTime += t.fixedDeltaTime;
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (!c || !c->m_activeCached || c->m_destroyRequested)
            continue;
        if (!c->m_started) {
            c->m_started = true;
            c->Start();
            // Start may have disabled or destroyed its own component, so the state is checked
            // again.
            if (!c->m_activeCached || c->m_destroyRequested)
                continue;
        }
        c->FixedUpdate();
    }
    RunHooks(Phase::FixedUpdate);
    RunHooks(Phase::Physics);
    t.inFixedStep = false;
}

void Runtime::AdjustFixedTime(double seconds) {
    // Negative seconds hold fixed steps back. Positive ones also raise the next frame's step cap,
    // so the added time is not dropped as a stall.
    m_fixedAccumulator += seconds;
    if (seconds > 0.0)
        m_fixedCatchUp += seconds;
}

void Runtime::Tick() {
    auto& t = Time::S();
    m_clock->BeginFrame();
    const double now = m_clock->MonotonicSeconds();
    // The first frame has no predecessor to measure from, so it takes zero time.
    double raw = m_firstFrame ? 0.0 : now - m_lastClock;
    m_firstFrame = false;
    m_lastClock = now;
    ++t.frameCount;
    {
        // Published before any hook runs, so work posted during this frame falls due in the next
        // one at the earliest.
        std::lock_guard lock(m_postMutex);
        m_postFrame = t.frameCount;
    }
    // The time since the last frame passed at the scale in force then: a pause or a resume from this
    // frame's input (a key) starts with this frame, so the race clock neither loses the last running frame
    // nor gains the last paused one.
    const float passedScale = t.timeScale;

    RunHooks(Phase::Input);

    // A long gap is cut to maximumDeltaTime: with a maximum of 0.25, a raw 2.0 seconds advances
    // unscaledTime by only 0.25.
    t.unscaledDeltaTime = static_cast<float>(std::min(raw, static_cast<double>(t.maximumDeltaTime)));
    // This uses the scale as the input hooks left it, whereas the fixed accumulator below uses
    // passedScale.
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.unscaledTime += t.unscaledDeltaTime;
    t.time += t.deltaTime;

    // Fixed steps catch up with scaled time; a stall beyond the cap is dropped, not replayed later.
    m_fixedAccumulator += static_cast<double>(t.unscaledDeltaTime) * passedScale;
    int steps = 0;
    // With fixedDeltaTime 0.25 and 1.0 second of catch-up, ceil(4 - 1e-9) allows 4 steps beyond
    // maxFixedSteps. The small subtraction stops rounding noise from adding a fifth.
    const int cap = t.maxFixedSteps + static_cast<int>(std::ceil(m_fixedCatchUp / t.fixedDeltaTime - 1e-9));
    m_fixedCatchUp = 0.0;
    while (m_fixedAccumulator >= t.fixedDeltaTime - 1e-9 && steps < cap) {
        m_fixedAccumulator -= t.fixedDeltaTime;
        FixedStep();
        ++steps;
    }
    // With steps of 0.25, a cap of 2 and 1.0 second accumulated, two steps leave 0.5, which is
    // discarded. A remainder of one step or less is kept.
    if (steps == cap && m_fixedAccumulator > t.fixedDeltaTime)
        m_fixedAccumulator = 0.0;

    RunHooks(Phase::EventSystem);

    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (!c || !c->m_activeCached || c->m_destroyRequested)
            continue;
        if (!c->m_started) {
            c->m_started = true;
            c->Start();
            if (!c->m_activeCached || c->m_destroyRequested)
                continue;
        }
        c->Update();
    }
    // Routines resume after every Update call of the frame, so they see its results.
    m_routines->Tick();
    RunHooks(Phase::Update);

    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        // A component that became active after the update loop has not started yet, so its
        // LateUpdate waits for a later frame.
        if (c && c->m_activeCached && !c->m_destroyRequested && c->m_started)
            c->LateUpdate();
    }
    RunHooks(Phase::LateUpdate);

    // Callbacks come before the flush, so what they destroy is gone before the Render hooks run.
    DeliverPosted();
    RunHooks(Phase::AsyncDelivery);
    ProcessDelayedDestroys();
    FlushDestroyed();
    RunHooks(Phase::Render);
}

void Runtime::RunFrames(int frames) {
    for (int i = 0; i < frames && !m_quitRequested; ++i)
        Tick();
}

// Tests pred before each tick and once more after the last, so maxFrames 3 means up to four tests
// and three ticks. Unlike RunFrames, it does not stop on a quit request.
bool Runtime::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred())
            return true;
        Tick();
    }
    return pred();
}

void Runtime::SetApplicationPaused(bool paused) {
    // Repeating the current state is ignored, so components hear only of changes. Tick does not
    // look at m_paused, so frames go on if the caller keeps ticking.
    if (m_paused == paused)
        return;
    m_paused = paused;
    for (size_t i = 0; i < m_components.size(); ++i)
        if (Component* c = m_components[i]; c && c->m_activeCached && !c->m_destroyRequested)
            c->OnApplicationPause(paused);
}

}  // namespace Engine
