#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/events/CallBackList.h"
#include "framework/pool/IDisposable.h"

namespace Engine {
class Component;
class GameObject;
class Prefab;
class Transform;
}  // namespace Engine

namespace NimbusFramework {

// Reuses instances of one template instead of making and destroying them many times a second.
//
//   ObjectPool pool(parent, "Rhythm/Rhythm", 40);
//   pool.OnSpawn.Add(CallBack<Engine::GameObject*>(this, &Track::OnRhythmSpawn));
//   pool.InitPool([this] { ready = true; });  // makes 40 inactive instances, 20 a frame
//   Engine::GameObject* go = pool.Spawn();      // active
//   pool.UnSpawn(go);                           // inactive again, back under parent
//
// Idle instances sit inactive under the parent, at most `capacity` of them; an instance handed out
// belongs to the caller until given back. The pre-creation runs as a routine on the routine host (see
// SetRoutineHost), so it outlives the caller's object. Main thread only.
class ObjectPool : public IDisposable {
public:
    // The template is loaded by address through the asset service when InitPool runs.
    ObjectPool(Engine::Transform* parent, std::string resPath, int capacity);
    // The template is at hand; Dispose gives it back to the asset service.
    ObjectPool(Engine::Transform* parent, Engine::Prefab* templateAsset, int capacity);
    ~ObjectPool() override;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Raised once for each instance made by the pre-creation, before it is deactivated.
    CallBackList<Engine::GameObject*> OnCreate;
    // Raised for each instance handed out by Spawn, after it is activated.
    CallBackList<Engine::GameObject*> OnSpawn;
    // Raised for each instance given back, after it is deactivated and reparented.
    CallBackList<Engine::GameObject*> OnUnSpawn;

    // Loads the template if needed, then makes `capacity` instances, 20 a frame, and calls completed
    // once when all are made (at once for a capacity of 0). A failed template load never calls it.
    void InitPool(std::function<void()> completed = {});
    // An active instance: an idle one, or a new one (with a warning) when none is idle. Null, with an
    // error, while the template is not loaded.
    Engine::GameObject* Spawn();
    // Deactivates obj under the pool's parent and keeps it, or destroys it when the pool is full.
    void UnSpawn(Engine::GameObject* obj);
    // Destroys the idle instances and gives the template back. Instances handed out are left alone;
    // the pool is unusable afterwards.
    void Dispose() override;

    bool loaded() const { return m_Loaded; }
    bool disposed() const { return m_Disposed; }
    int capacity() const { return m_Capacity; }
    // Idle instances still alive.
    int idleCount() const;
    Engine::Transform* parent() const;
    Engine::Prefab* templateAsset() const;

    // The component that hosts every pool's pre-creation routine. Unset (or destroyed), the framework's
    // RoutineHost is used; the application root sets itself here once it exists.
    static void SetRoutineHost(Engine::Component* host);
    static Engine::Component* routineHost();

private:
    static constexpr int kBatchSize = 20;

    void StartPreCreation(std::function<void()> completed);
    Engine::Routine PreCreate(std::shared_ptr<bool> alive, std::function<void()> completed);
    Engine::GameObject* MakeInstance();

    Engine::Ref<Engine::Transform> m_Parent;
    std::string m_ResPath;
    int m_Capacity = 0;
    Engine::Ref<Engine::Prefab> m_Template;
    std::vector<Engine::Ref<Engine::GameObject>> m_Pool;  // a stack: the back is the top
    bool m_Loaded = false;
    bool m_Disposed = false;
    // Tells routines and load callbacks that started earlier whether this pool still exists.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace NimbusFramework
