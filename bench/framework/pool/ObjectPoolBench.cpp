// Cost of reusing a pooled instance against making and destroying one: a spawn (pop, activate, OnSpawn)
// and a give-back (deactivate, reparent, OnUnSpawn, push), with a template of a root and three children
// carrying a few components, about what a rhythm pickup is.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Transform.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/events/CallBack.h"
#include "framework/pool/ObjectPool.h"

namespace {

struct Marker : Engine::Component {
    int spawns = 0;
};

Engine::GameObject* BuildPickup(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::Prefab::CreateRoot("Pickup", parent);
    root->AddComponent<Marker>();
    for (const char* name : {"Gem", "Glow", "Collider"}) {
        Engine::GameObject* child = Engine::GameObject::Create(name, root->transform());
        child->AddComponent<Marker>();
    }
    return root;
}

struct World {
    World() {
        Engine::Runtime::Reset(std::make_unique<Engine::SimulatedClock>(1.0 / 60.0));
        // The routine host of the previous run went with its runtime.
        NimbusFramework::SingletonRegistry::ResetAll();
        parent = Engine::GameObject::Create("Pools")->transform();
    }
    ~World() { Engine::Runtime::Reset(); }
    Engine::Prefab prefab{"Pickup", BuildPickup};
    Engine::Transform* parent = nullptr;
};

// One spawn and one give-back per iteration on a warm pool; `range(0)` instances are out at a time.
void BM_ObjectPoolSpawnUnSpawn(benchmark::State& state) {
    World world;
    const int live = static_cast<int>(state.range(0));
    NimbusFramework::ObjectPool pool(world.parent, &world.prefab, live + 8);
    int shortfalls = 0;
    const int sink = Engine::Log::AddSink([&](Engine::LogLevel level, const std::string&) {
        shortfalls += level == Engine::LogLevel::Warning ? 1 : 0;
    });
    pool.OnSpawn.Add(NimbusFramework::CallBack<Engine::GameObject*>(
        [](Engine::GameObject* go) { go->GetComponent<Marker>()->spawns++; }));
    pool.InitPool();
    Engine::Runtime::Instance().RunFrames(live / 20 + 2);
    std::vector<Engine::GameObject*> out;
    for (int i = 0; i < live; ++i)
        out.push_back(pool.Spawn());
    size_t next = 0;
    for (auto _ : state) {
        Engine::GameObject* go = pool.Spawn();
        benchmark::DoNotOptimize(go);
        if (!out.empty()) {
            // Give back the oldest one out, as a track does with pickups behind the vehicle.
            std::swap(out[next], go);
            next = (next + 1) % out.size();
        }
        pool.UnSpawn(go);
    }
    Engine::Log::RemoveSink(sink);
    if (shortfalls > 0)
        state.SkipWithError("the pool ran empty: the figures include instantiation");
    state.counters["ns_per_op"] =
        benchmark::Counter(static_cast<double>(state.iterations() * 2),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ObjectPoolSpawnUnSpawn)->Arg(0)->Arg(20);

// The same work without a pool: build the template and destroy it, flushing like a frame end does.
void BM_InstantiateDestroyWithoutPool(benchmark::State& state) {
    World world;
    int made = 0;
    for (auto _ : state) {
        Engine::GameObject* go = world.prefab.Instantiate(world.parent);
        benchmark::DoNotOptimize(go);
        Engine::Destroy(go);
        if (++made % 64 == 0)
            Engine::Runtime::Instance().FlushDestroyed();
    }
    Engine::Runtime::Instance().FlushDestroyed();
    state.counters["ns_per_op"] =
        benchmark::Counter(static_cast<double>(state.iterations() * 2),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateDestroyWithoutPool);

}  // namespace
