// Planning the pickups and obstacles of a song's road: a 1,000-beat map (300 s, a beat every 300 ms,
// climax at 60 %) on a bending road of the main road's shape, with the difficulty table read as in a
// race. The target is well under one 60 Hz frame (16.7 ms): the plan is made inside one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplinePositioner.h"
#include "race/track/DiffFactor.h"
#include "race/track/RhythmPlanner.h"

namespace {

using namespace TempoDrive;

// A road like a main road: three straight points 50 apart, then 250-unit segments with small bends.
Engine::SplineComputer* MainRoadShape(float length) {
    auto* road = Engine::GameObject::Create("MainRoad")->AddComponent<Engine::SplineComputer>();
    std::vector<Engine::SplinePoint> points;
    glm::vec3 p(0.0f);
    float yaw = 0.0f, pitch = 0.0f;
    for (int k = 0; k < 3; ++k, p.z += 50.0f)
        points.push_back(Engine::SplinePoint{p});
    for (int i = 0; static_cast<float>(i) * 250.0f < length; ++i) {
        yaw += 0.3f * std::sin(i * 1.7f);
        pitch = 0.1f * std::sin(i * 0.9f);
        p += 250.0f *
             glm::vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
        points.push_back(Engine::SplinePoint{p});
    }
    road->SetPoints(std::move(points));
    road->Rebuild();
    return road;
}

void BM_PlanThousandBeatMap(benchmark::State& state) {
    Engine::Runtime::Reset(std::make_unique<Engine::SimulatedClock>(0.02));
    Engine::Log::SetConsole(false);
    std::vector<RhythmPoint> beats;
    for (int i = 0; i < 1000; ++i)
        beats.emplace_back(500 + i * 300, i == 600 ? PressKeyType::StartHigh : PressKeyType::Light);
    const float songLength = 302.0f;
    Engine::SplineComputer* road = MainRoadShape(songLength * 75.0f);
    auto* positioner = Engine::GameObject::Create("Positioner")->AddComponent<Engine::SplinePositioner>();
    Engine::Transform* locator = Engine::GameObject::Create("Locator")->transform();

    RhythmPlanner::Output out;
    for (auto _ : state) {
        RhythmPlanner::Input input;
        input.beats = &beats;
        input.songLength = songLength;
        input.keys = KeyBeats::Calculate(beats, songLength);
        input.density = [] { return DiffFactor::Resolve(DiffFactor::Parse("0.02|3,0.1|5,0.9|7"), 0.07f, 6); };
        RhythmPlanner::Plan(input, road, positioner, locator, out);
        benchmark::DoNotOptimize(out.rhythms.data());
    }
    state.counters["obstacles"] = static_cast<double>(out.obstacles.size());
    Engine::Log::SetConsole(true);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_PlanThousandBeatMap)->Unit(benchmark::kMicrosecond);

}  // namespace
