// Cost of one main-loop frame (Runtime::Tick on a simulated clock of 1/60 s, so five fixed steps of
// 0.02 s every six frames). Time per iteration is the cost of one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace Engine;

class Idle : public Component {
public:
    void Update() override {}
};

// Swings along x around its home each frame, so neighbours pass in and out of each other.
class Swing : public Component {
public:
    Swing(float homeX, float phase) : m_homeX(homeX), m_phase(phase) {}
    void Update() override {
        const float x = m_homeX + std::sin(static_cast<float>(Time::time()) * 3.0f + m_phase);
        transform()->setPosition({x, 0.0f, 0.0f});
    }
    void OnTriggerEnter(Component*) override { ++enters; }
    int64_t enters = 0;

private:
    float m_homeX, m_phase;
};

void FreshRuntime() {
    Runtime::Reset(std::make_unique<SimulatedClock>(1.0 / 60.0));
}

void BM_MainLoop_Empty(benchmark::State& state) {
    FreshRuntime();
    Runtime& rt = Runtime::Instance();
    rt.RunFrames(10);
    for (auto _ : state)
        rt.Tick();
    Runtime::Reset();
}
BENCHMARK(BM_MainLoop_Empty);

void BM_MainLoop_IdleComponents(benchmark::State& state) {
    FreshRuntime();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        GameObject::Create("Idle" + std::to_string(i))->AddComponent<Idle>();
    Runtime& rt = Runtime::Instance();
    rt.RunFrames(10);
    for (auto _ : state)
        rt.Tick();
    state.counters["components"] = static_cast<double>(rt.componentCount());
    Runtime::Reset();
}
BENCHMARK(BM_MainLoop_IdleComponents)->Arg(1000);

void BM_MainLoop_MovingTriggers(benchmark::State& state) {
    FreshRuntime();
    const int count = static_cast<int>(state.range(0));
    const bool withColliders = state.range(1) != 0;  // 0: the same movers alone, to isolate the triggers
    std::vector<Swing*> swings;
    for (int i = 0; i < count; ++i) {
        // Homes 2.3 apart, swings of 1 out of phase: neighbours meet now and then, a few pairs at a time.
        GameObject* g = GameObject::Create("Trigger" + std::to_string(i));
        if (withColliders && i % 2)
            g->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        else if (withColliders)
            g->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
        swings.push_back(g->AddComponent<Swing>(2.3f * static_cast<float>(i), 2.0f * static_cast<float>(i)));
    }
    Runtime& rt = Runtime::Instance();
    rt.RunFrames(10);
    int64_t frames = 0;
    size_t overlapSum = 0;
    for (auto _ : state) {
        rt.Tick();
        ++frames;
        overlapSum += Physics::overlapCount();
    }
    int64_t enters = 0;
    for (Swing* s : swings)
        enters += s->enters;
    state.counters["overlaps"] = static_cast<double>(overlapSum) / static_cast<double>(frames);
    state.counters["enters/frame"] = static_cast<double>(enters) / static_cast<double>(frames + 10);
    Runtime::Reset();
}
BENCHMARK(BM_MainLoop_MovingTriggers)->ArgNames({"objects", "colliders"})->Args({50, 1})->Args({50, 0});

}  // namespace
