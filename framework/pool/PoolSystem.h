#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "framework/core/MonoSingleton.h"
#include "framework/events/EnumNames.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/PoolCfg.h"

namespace Engine {
class GameObject;
}

namespace NimbusFramework {

// Object pools registered under a name: the member name of an enumeration value (EnumNames), so
// PoolType::Road and any other enumeration's Road share the pool "Road".
//
//   PoolSystem::Instance()->AddPoolConfig(PoolType::Road, "Map/Map1", 8);
//   Engine::GameObject* road = PoolSystem::Instance()->Spawn(PoolType::Road);
//   PoolSystem::Instance()->UnSpawn(PoolType::Road, road);
//
// Pools live under the PoolSystem's own object. Registering a pool also starts its InitPool, so the
// template loads and the instances are made ahead; until the template has arrived Spawn reports
// "对象池资源未加载". Unknown names throw FrameworkException "不存在的对象池:" + name.
class PoolSystem : public MonoSingleton<PoolSystem> {
public:
    template <class E>
    requires std::is_enum_v<E>
    void AddPoolConfig(E poolType, const std::string& path, int capacity,
                       std::function<void()> completed = {}) {
        AddPoolConfig(EnumNames<E>::Name(poolType), path, capacity, std::move(completed));
    }
    template <class E>
    requires std::is_enum_v<E>
    void AddPoolConfig(E poolType, const PoolCfg& cfg, std::function<void()> completed = {}) {
        AddPoolConfig(EnumNames<E>::Name(poolType), cfg.Path, cfg.Capacity, std::move(completed));
    }
    template <class E>
    requires std::is_enum_v<E> Engine::GameObject* Spawn(E poolType) {
        return Spawn(EnumNames<E>::Name(poolType));
    }
    template <class E>
    requires std::is_enum_v<E>
    void UnSpawn(E poolType, Engine::GameObject* obj) { UnSpawn(EnumNames<E>::Name(poolType), obj); }
    // The registered pool, or null.
    template <class E>
    requires std::is_enum_v<E> ObjectPool* GetPool(E poolType) const {
        return GetPool(EnumNames<E>::Name(poolType));
    }

    // The same by pool name. A name already registered keeps its first pool; completed then never runs.
    void AddPoolConfig(const std::string& poolName, const std::string& path, int capacity,
                       std::function<void()> completed = {});
    Engine::GameObject* Spawn(const std::string& poolName);
    void UnSpawn(const std::string& poolName, Engine::GameObject* obj);
    ObjectPool* GetPool(const std::string& poolName) const;
    bool Contains(const std::string& poolName) const { return m_poolDic.count(poolName) != 0; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    ObjectPool& Require(const std::string& poolName);

    std::unordered_map<std::string, std::unique_ptr<ObjectPool>> m_poolDic;
};

}  // namespace NimbusFramework
