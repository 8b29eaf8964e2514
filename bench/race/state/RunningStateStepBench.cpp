// CPU time of one frame of the whole game (views, autoplay input, report) in a running race with everything
// live: a PVP race (the competitor drives its own rig) of a returning player on a dense road (the remote
// obstacle density raised so the obstacle pool fills), the climax mirror switched on, the pickup and
// obstacle pools full (20 and 15). One frame of 0.02 s is one physics step. Counters: p50 and p99 of the
// thread CPU time per step in milliseconds, and the most pickups and obstacles live while measuring.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "race/track/MapManager.h"

namespace {

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void BM_RunningStateStep(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tempodrive-step-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // A returning player: the planner puts obstacles on the road.
        Engine::PreferenceStore store((dir / "prefs.sqlite").string());
        store.SetInt("TempoDrive_isNewUser", 0);
        store.Save();
    }
    TempoDrive::CommandLine options;
    const std::string error = TempoDrive::CommandLine::Parse(
        {"--headless", "--autoplay", "--mode", "pvp", "--song", "IDS02", "--frame-time", "0.02", "--sdk",
         R"(remoteConfig={"rc_obstacle_density":0.6})", "--data-dir", dir.string()},
        options);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::Log::SetConsole(false);
    TempoDrive::Application app(std::move(options));
    if (!app.Start()) {
        state.SkipWithError("start-up failed");
        return;
    }
    // Into the song and a few seconds on, so the pools are full and the competitor is out.
    auto running = [] {
        auto* gm = TempoDrive::GameManager::Instance;
        return gm && gm->fsm && gm->gameState() == TempoDrive::GameState::GameRunningState;
    };
    for (int i = 0; i < 20000 && !running(); ++i)
        app.Step();
    if (!running()) {
        state.SkipWithError("the race did not start");
        return;
    }
    TempoDrive::GameManager::Instance->ActiveMirror();
    for (int i = 0; i < 250; ++i)
        app.Step();

    std::vector<double> steps;
    steps.reserve(20000);
    int rhythms = 0, obstacles = 0;
    for (auto _ : state) {
        if (!running())
            break;
        const double before = ThreadCpuMs();
        app.Step();
        steps.push_back(ThreadCpuMs() - before);
        if (auto* map = TempoDrive::MapManager::Instance()) {
            rhythms = std::max(rhythms, map->liveRhythmCount());
            obstacles = std::max(obstacles, map->liveObstacleCount());
        }
    }
    app.Finish("bench");
    std::filesystem::remove_all(dir);
    if (steps.empty())
        return;
    std::sort(steps.begin(), steps.end());
    auto at = [&](double q) {
        return steps[std::min(steps.size() - 1, static_cast<size_t>(q * steps.size()))];
    };
    state.counters["p50ms"] = at(0.5);
    state.counters["p99ms"] = at(0.99);
    state.counters["livePickups"] = rhythms;
    state.counters["liveObstacles"] = obstacles;
}
BENCHMARK(BM_RunningStateStep)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
