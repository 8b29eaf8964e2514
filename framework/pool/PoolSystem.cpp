/*
 * Maps names to object pools and forwards each spawn or return to the pool registered under that
 * name. AddPoolConfig has to come first, since Spawn and UnSpawn go through Require, which throws
 * for an unknown name, while GetPool answers null. The map owns the pools until OnDestroy disposes
 * and drops them.
 */
#include "framework/pool/PoolSystem.h"

#include "engine/core/GameObject.h"
#include "framework/core/FrameworkException.h"

namespace NimbusFramework {

void PoolSystem::OnCreate() {
    m_poolDic.clear();
}

void PoolSystem::OnDestroy() {
    // The idle instances go with this object; the templates go back to the store.
    for (auto& [name, pool] : m_poolDic)
        pool->Dispose();
    m_poolDic.clear();
}

void PoolSystem::AddPoolConfig(const std::string& poolName, const std::string& path, int capacity,
                               std::function<void()> completed) {
    if (m_poolDic.count(poolName))
        return;
    auto pool = std::make_unique<ObjectPool>(transform(), path, capacity);
    ObjectPool* raw = pool.get();
    // Registered before InitPool starts, so completed can already find the pool by name. The raw
    // pointer stays valid after the move because the map takes over the same object.
    m_poolDic.emplace(poolName, std::move(pool));
    raw->InitPool(std::move(completed));
}

ObjectPool& PoolSystem::Require(const std::string& poolName) {
    auto it = m_poolDic.find(poolName);
    if (it == m_poolDic.end())
        throw FrameworkException("不存在的对象池:" + poolName);
    return *it->second;
}

Engine::GameObject* PoolSystem::Spawn(const std::string& poolName) {
    return Require(poolName).Spawn();
}

void PoolSystem::UnSpawn(const std::string& poolName, Engine::GameObject* obj) {
    Require(poolName).UnSpawn(obj);
}

ObjectPool* PoolSystem::GetPool(const std::string& poolName) const {
    auto it = m_poolDic.find(poolName);
    return it == m_poolDic.end() ? nullptr : it->second.get();
}

}  // namespace NimbusFramework
