/*
 * Keeps a stack of inactive instances of one template, which Spawn pops and UnSpawn pushes. A pool
 * built from a path needs InitPool first: it loads the template, then a routine on a shared host
 * fills the stack in batches over several frames. The load callback and the routine can outlast
 * the pool, so both check the shared m_Alive flag when they resume. Dispose lowers that flag,
 * destroys what is idle and gives back the template.
 */
#include "framework/pool/ObjectPool.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Check.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/pool/RoutineHost.h"
#include "framework/service/AssetService.h"

namespace NimbusFramework {

namespace {
Engine::Ref<Engine::Component>& HostOverride() {
    static Engine::Ref<Engine::Component> host;
    return host;
}

// Straight to the store rather than through AssetService::Instance(), which would create the service
// when a pool is disposed during shutdown. Templates that never came from the store are left alone.
void ReleaseTemplate(Engine::Prefab* prefab) {
    auto& store = Engine::AssetStore::Instance();
    if (prefab && store.RefCount(prefab) > 0)
        store.Release(prefab);
}
}  // namespace

ObjectPool::ObjectPool(Engine::Transform* parent, std::string resPath, int capacity)
    : m_Parent(parent), m_ResPath(std::move(resPath)), m_Capacity(capacity) {
    // A negative capacity cast to size_t would become a huge number and make reserve throw, hence
    // the clamp to 0.
    m_Pool.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

// A non-null template marks the pool as loaded from the start, so InitPool goes straight to the
// pre-creation.
ObjectPool::ObjectPool(Engine::Transform* parent, Engine::Prefab* templateAsset, int capacity)
    : m_Parent(parent), m_Capacity(capacity), m_Template(templateAsset), m_Loaded(templateAsset != nullptr) {
    m_Pool.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

// Lowers the flag only; destroying the idle instances and giving back the template is the work of
// Dispose.
ObjectPool::~ObjectPool() {
    *m_Alive = false;
}

void ObjectPool::SetRoutineHost(Engine::Component* host) {
    HostOverride() = host;
}

Engine::Component* ObjectPool::routineHost() {
    if (HostOverride().valid())
        return HostOverride().get();
    return RoutineHost::Instance();
}

void ObjectPool::InitPool(std::function<void()> completed) {
    if (m_Disposed) {
        Engine::Log::Error("对象池已释放,无法初始化:" + m_ResPath);
        return;
    }
    if (m_Loaded) {
        StartPreCreation(std::move(completed));
        return;
    }
    // Weak, so a pending load does not prolong the flag's life. In the callback a failed lock
    // means the pool was destroyed; a false flag also covers one that was disposed but still
    // exists.
    std::weak_ptr<bool> alive = m_Alive;
    AssetService::Instance()->LoadAssetAsync<Engine::Prefab>(
        m_ResPath, [this, alive, completed = std::move(completed)](Engine::Prefab* loaded) {
            auto live = alive.lock();
            if (!live || !*live) {
                ReleaseTemplate(loaded);  // nobody is left to give it back
                return;
            }
            m_Template = loaded;
            m_Loaded = true;
            StartPreCreation(completed);
        });
}

void ObjectPool::StartPreCreation(std::function<void()> completed) {
    Engine::Component* host = routineHost();
    if (!host) {
        Engine::Log::Error("对象池预创建失败,没有可用的协程宿主:" + m_ResPath);
        return;
    }
    host->StartRoutine(PreCreate(m_Alive, std::move(completed)));
}

Engine::Routine ObjectPool::PreCreate(std::shared_ptr<bool> alive, std::function<void()> completed) {
    // Holding `alive` keeps the flag readable; the pool itself may be gone by the next frame.
    int remaining = m_Capacity;
    while (remaining > 0) {
        // A capacity of 50 gives batches of 20, 20 and 10 with a wait after each, the last
        // included, so completed runs after that final wait.
        const int batch = std::min(remaining, kBatchSize);
        for (int i = 0; i < batch; ++i) {
            Engine::GameObject* instance = MakeInstance();
            // Without a template the routine ends here and completed is not called.
            if (!instance)
                co_return;
            OnCreate.Invoke(instance);
            instance->SetActive(false);
            m_Pool.emplace_back(instance);
        }
        remaining -= batch;
        co_await Engine::WaitNextFrame{};
        // After the wait `this` may dangle, so the flag held by the coroutine is read before the
        // next batch touches a member.
        if (!*alive)
            co_return;
    }
    if (completed)
        completed();
}

Engine::GameObject* ObjectPool::MakeInstance() {
    Engine::Prefab* prefab = m_Template.get();
    if (!prefab)
        return nullptr;
    return prefab->Instantiate(m_Parent.get());
}

Engine::Transform* ObjectPool::parent() const {
    return m_Parent.get();
}

Engine::Prefab* ObjectPool::templateAsset() const {
    return m_Template.get();
}

// Dead references stay in m_Pool until Spawn pops them or UnSpawn sweeps a full pool, so the
// vector's size can exceed this count.
int ObjectPool::idleCount() const {
    return static_cast<int>(std::count_if(
        m_Pool.begin(), m_Pool.end(), [](const Engine::Ref<Engine::GameObject>& r) { return r.valid(); }));
}

Engine::GameObject* ObjectPool::Spawn() {
    if (m_Disposed) {
        Engine::Log::Error("对象池已释放,无法取出对象:" + m_ResPath);
        return nullptr;
    }
    Engine::GameObject* obj = nullptr;
    // Idle instances can die with their parent (a scene unload); skip those.
    while (!obj && !m_Pool.empty()) {
        obj = m_Pool.back().get();
        m_Pool.pop_back();
        // An object marked for destruction can still be reached through its Ref, but must not be
        // handed out again.
        if (obj && obj->destroyRequested())
            obj = nullptr;
    }
    if (!obj) {
        Engine::Prefab* prefab = m_Template.get();
        if (!prefab) {
            Engine::Log::Error("对象池资源未加载");
            return nullptr;
        }
        obj = prefab->Instantiate(m_Parent.get());
        if (!obj)
            return nullptr;
        Engine::Log::Warning("对象池容量设置太小,建议提高容量,当前池子" + prefab->name() + ",当前容量" +
                             std::to_string(m_Capacity));
    }
    obj->SetActive(true);
    OnSpawn.Invoke(obj);
    return obj;
}

void ObjectPool::UnSpawn(Engine::GameObject* obj) {
    if (!obj || obj->destroyRequested())
        return;
    // A second return would put the object in the pool twice and hand it out to two owners.
    ENGINE_CHECK_OR_RETURN(
        std::find(m_Pool.begin(), m_Pool.end(), Engine::Ref<Engine::GameObject>(obj)) == m_Pool.end(),
        "object given back to its pool twice");
    obj->SetActive(false);
    obj->transform()->SetParent(m_Parent.get(), true);
    OnUnSpawn.Invoke(obj);
    // Dead references would otherwise take up slots: with a capacity of 3 and one of three entries
    // dead, the sweep leaves two and obj is kept instead of destroyed.
    if (!m_Disposed && static_cast<int>(m_Pool.size()) >= m_Capacity)
        std::erase_if(m_Pool, [](const Engine::Ref<Engine::GameObject>& r) { return !r.valid(); });
    // An instance returned after Dispose fails this test and is destroyed.
    if (!m_Disposed && static_cast<int>(m_Pool.size()) < m_Capacity)
        m_Pool.emplace_back(obj);
    else
        Engine::Destroy(obj);
}

void ObjectPool::Dispose() {
    if (m_Disposed)
        return;
    m_Disposed = true;
    *m_Alive = false;  // stops a pre-creation under way
    for (auto& ref : m_Pool)
        if (Engine::GameObject* go = ref.get())
            Engine::Destroy(go);
    m_Pool.clear();
    m_Pool.shrink_to_fit();
    ReleaseTemplate(m_Template.get());
    m_Template = nullptr;
    m_Loaded = false;
}

}  // namespace NimbusFramework
