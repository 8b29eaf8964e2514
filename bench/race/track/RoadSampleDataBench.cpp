// The time table of a 180 s song's main road (13,500 units at speed 75, one sample per 0.02 s physics
// step: 9,001 samples) built once per road, and one evaluation as the climax bars make sixteen of every
// physics step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/spline/SplineComputer.h"
#include "race/track/RoadSampleData.h"

namespace {

using namespace TempoDrive;

// Resets the runtime before building, so a road from an earlier call must not be used afterwards.
// For 13,500 units the loop gives i = 0 to 54, that is 55 points with 54 gaps. Each gap is at
// least 250, because the horizontal part of the step has length 1 before scaling, so the points
// span at least the length asked for.
Engine::SplineComputer* SongRoad(float length) {
    Engine::Runtime::Reset(std::make_unique<Engine::SimulatedClock>(0.02));
    auto* road = Engine::GameObject::Create("MainRoad")->AddComponent<Engine::SplineComputer>();
    std::vector<Engine::SplinePoint> points;
    glm::vec3 p(0.0f);
    float yaw = 0.0f;
    for (int i = 0; static_cast<float>(i - 1) * 250.0f < length; ++i) {
        points.push_back(Engine::SplinePoint{p});
        yaw += 0.4f * std::sin(i * 1.3f);
        p += 250.0f * glm::vec3(std::sin(yaw), 0.05f * std::sin(i * 0.7f), std::cos(yaw));
    }
    road->SetPoints(std::move(points));
    road->Rebuild();
    return road;
}

void BM_RoadSampleData_Build180s(benchmark::State& state) {
    Engine::SplineComputer* road = SongRoad(180.0f * 75.0f);
    int samples = 0;
    for (auto _ : state) {
        // The table is a local of the loop body, so freeing it is timed along with building it.
        RoadSampleData data(road, 180.0f);
        samples = data.SampleCount;
        benchmark::DoNotOptimize(data.Points.data());
    }
    state.counters["samples"] = samples;
    Engine::Runtime::Reset();
}
BENCHMARK(BM_RoadSampleData_Build180s)->Unit(benchmark::kMicrosecond);

void BM_RoadSampleData_Evaluate(benchmark::State& state) {
    Engine::SplineComputer* road = SongRoad(180.0f * 75.0f);
    const RoadSampleData data(road, 180.0f);
    glm::vec3 position;
    glm::quat rotation;
    float t = 0.0f;
    for (auto _ : state) {
        data.EvaluatePositionRotation(t, position, rotation);
        benchmark::DoNotOptimize(position);
        benchmark::DoNotOptimize(rotation);
        // The step is about 31 samples and no multiple of 0.02, so successive reads jump along the
        // table and mostly fall between samples.
        t += 0.6180339f;
        // The range runs to 181, one second beyond the road's 180, so times past the end are
        // evaluated too.
        if (t > 181.0f)
            t -= 181.0f;
    }
    Engine::Runtime::Reset();
}
BENCHMARK(BM_RoadSampleData_Evaluate);

}  // namespace
