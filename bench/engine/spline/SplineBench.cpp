/*
 * Times queries, rebuilds, a follower step and mesh generation on a synthetic winding road. Each
 * benchmark first calls MakeRoad, which replaces the global Runtime and builds the spline, so
 * setup stays outside the timed loop and no objects carry over from the previous run. The query
 * benchmarks then walk a percent through NextPercent, while the rebuild and follower loops repeat
 * one operation on the same object. Anything else a benchmark needs must be created after
 * MakeRoad, because the reset would discard it.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineMesh.h"

using namespace Engine;

namespace {

// A bending road of `count` points 250 units apart, like a song's main road (about 50 km for 200 points).
SplineComputer* MakeRoad(int count) {
    Runtime::Reset(std::make_unique<SimulatedClock>(0.02));
    auto* road = GameObject::Create("Road")->AddComponent<SplineComputer>();
    std::vector<SplinePoint> points(count);
    glm::vec3 p(0.0f);
    float yaw = 0.0f, pitch = 0.0f;
    for (int i = 0; i < count; ++i) {
        points[i].position = p;
        // Yaw accumulates, so the heading wanders, while pitch is set afresh and stays within 0.15
        // rad, which limits the climb between neighbours to about 37 units.
        yaw += 0.6f * std::sin(i * 1.7f);
        pitch = 0.15f * std::sin(i * 0.9f);
        // The direction has length 1 for any yaw and pitch, so neighbours are 250 apart in a
        // straight line; 200 points give 199 gaps, or 49,750 units.
        p += 250.0f *
             glm::vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    }
    road->SetPoints(std::move(points));
    // Rebuilding here keeps this work ahead of the callers' timed loops.
    road->Rebuild();
    return road;
}

// Percents spread over the whole road without a pattern the branch predictor could learn.
double NextPercent(double p) {
    p += 0.6180339887498949;
    // One subtraction is enough to stay in [0, 1), as both p and the step are below 1: from 0 the
    // sequence runs 0.618, 0.236, 0.854.
    return p >= 1.0 ? p - 1.0 : p;
}

void BM_SplineEvaluatePercent(benchmark::State& state) {
    SplineComputer* road = MakeRoad(static_cast<int>(state.range(0)));
    SplineSample sample;
    double p = 0.0;
    for (auto _ : state) {
        road->Evaluate(p, sample);
        benchmark::DoNotOptimize(sample);
        p = NextPercent(p);
    }
}
BENCHMARK(BM_SplineEvaluatePercent)->Arg(200);

void BM_SplineEvaluatePositionPercent(benchmark::State& state) {
    SplineComputer* road = MakeRoad(static_cast<int>(state.range(0)));
    double p = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(road->EvaluatePosition(p));
        p = NextPercent(p);
    }
}
BENCHMARK(BM_SplineEvaluatePositionPercent)->Arg(200);

void BM_SplineEvaluateDistance(benchmark::State& state) {
    SplineComputer* road = MakeRoad(static_cast<int>(state.range(0)));
    // Measured once before the loop, so that the timing covers the distance lookup and not the
    // length calculation.
    const double length = road->CalculateLength();
    double p = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(road->EvaluateDistance(p * length));
        p = NextPercent(p);
    }
}
BENCHMARK(BM_SplineEvaluateDistance)->Arg(200);

void BM_SplineTravel(benchmark::State& state) {
    SplineComputer* road = MakeRoad(static_cast<int>(state.range(0)));
    double p = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(road->Travel(p, 37.5));
        p = NextPercent(p);
    }
}
BENCHMARK(BM_SplineTravel)->Arg(200);

void BM_SplineRebuild(benchmark::State& state) {
    SplineComputer* road = MakeRoad(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        road->Rebuild();
        benchmark::DoNotOptimize(road->samples().data());
    }
    // Reported beside the time so that the 20-point and 200-point runs can be compared per sample.
    state.counters["samples"] = static_cast<double>(road->samples().size());
}
BENCHMARK(BM_SplineRebuild)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SplineProject(benchmark::State& state) {
    SplineComputer* road = MakeRoad(static_cast<int>(state.range(0)));
    double p = 0.0;
    for (auto _ : state) {
        // The target lies about 3.2 units off the curve point. Finding it is inside the timed
        // loop, so the figure includes one EvaluatePosition as well as the projection.
        const glm::vec3 target = road->EvaluatePosition(p) + glm::vec3(3, 1, 0);
        benchmark::DoNotOptimize(road->Project(target));
        p = NextPercent(p);
    }
}
BENCHMARK(BM_SplineProject)->Arg(200)->Unit(benchmark::kMicrosecond);

// One fixed step of a follower carrying its transform (the per-step cost of the player's rig).
void BM_SplineFollowerStep(benchmark::State& state) {
    SplineComputer* road = MakeRoad(static_cast<int>(state.range(0)));
    auto* follower = GameObject::Create("Rig")->AddComponent<SplineFollower>();
    follower->setSpline(road);
    follower->setFollowSpeed(75.0f);
    // At 75 units per second a step of 0.02 s covers 1.5 units, so a lap takes roughly 33,000
    // steps; looping keeps longer runs moving past the end.
    follower->setWrapMode(SplineFollower::Wrap::Loop);
    follower->Restart(0.0);
    for (auto _ : state) {
        follower->Step(0.02f);
        benchmark::DoNotOptimize(follower->result());
    }
}
BENCHMARK(BM_SplineFollowerStep)->Arg(200);

// Regenerating the road ribbon (strip and walls in four channels) of the whole road.
void BM_SplineMeshRebuild(benchmark::State& state) {
    SplineComputer* road = MakeRoad(static_cast<int>(state.range(0)));
    auto* mesh = road->gameObject()->AddComponent<SplineMesh>();
    mesh->setSpline(road);
    // Two channels cover the first 60 percent and two start at 62 percent, so the stretch between
    // them belongs to no channel.
    mesh->SetChannelClipRange(0, 0.0, 0.6);
    mesh->SetChannelClipRange(1, 0.0, 0.6);
    mesh->SetChannelClipRange(2, 0.62, 1.0);
    mesh->SetChannelClipRange(3, 0.62, 1.0);
    for (auto _ : state) {
        mesh->Rebuild();
        benchmark::DoNotOptimize(mesh->mesh());
    }
}
BENCHMARK(BM_SplineMeshRebuild)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
