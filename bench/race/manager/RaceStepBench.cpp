// CPU time of one step of a PVP race in full swing: the player's rig timed along a 180 s song road with
// the rolling window of 20 pickups and 15 obstacles shown, the player steering, the climax mirror and the
// competitor live, the music timeline firing beats and the trigger volumes reporting pickups, crashes
// and misses. One iteration is one frame of 1/60 s (the fixed steps of 0.02 s it holds, the updates,
// routines and tweens). Target: p99 under 1 ms here. p99_step_ms and max_step_ms are the counters to
// read; live_pickups and live_obstacles show the window was full.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Transform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePositioner.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/events/EventCenter.h"
#include "framework/save/SaveKit.h"
#include "race/ai/AIController.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameConfig.h"
#include "race/bootstrap/GameData.h"
#include "race/manager/GameManager.h"
#include "race/manager/RaceRig.h"
#include "race/objects/RecycleCollider.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/objects/TriggerVolumes.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/MapManager.h"
#include "race/vehicle/BaseVehicleController.h"
#include "race/vehicle/MoveController.h"

namespace {

using namespace TempoDrive;

constexpr float kSongSeconds = 180.0f;

struct Race {
    std::filesystem::path dir;
    std::unique_ptr<Engine::AudioClip> clip;
    GameManager* gm = nullptr;
    MapManager* map = nullptr;
    bool ok = false;

    Race() {
        Engine::Log::SetConsole(false);
        Engine::Runtime::Reset(std::make_unique<Engine::SimulatedClock>(1.0 / 60.0));
        Engine::Random::Seed(7);
        dir =
            std::filesystem::temp_directory_path() / ("tempodrive-bench-race-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Engine::PreferenceStore::OpenInstance((dir / "prefs.sqlite").string());
        NimbusFramework::SaveKit::prefix = "TempoDrive_";
        const std::string assets =
            (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "assets")
                .lexically_normal();
        Engine::AssetStore::Instance().Reset();
        Engine::AssetStore::SetBuiltInRoot(assets);
        Engine::AssetStore::AddRoot(assets, true);
        DBManager::Init();
        // A returning player who has won a few songs: obstacles and traps on the road.
        DBManager::userInfo()->isNewUser.setValue(false);
        DBManager::userInfo()->operationConfig.setValue(
            R"({"rc_is_firebase": -1, "rc_obstacle_density": 1})");
        OperationManager::ResetForTests();
        GameApp* app = GameApp::Instance();
        app->setEnabled(false);
        app->gameMode = GameMode::pvp;
        TrackObjectTemplates::RegisterAll();

        gm = RaceRig::Build();
        // The race scene's trailing volume: what the player passes goes back to the track generator.
        Engine::GameObject* recycle = Engine::GameObject::Create("RecycleVolume", gm->follower->transform());
        recycle->transform()->setLocalPosition({0.0f, 0.0f, -8.0f});
        TriggerVolumes::AddBox(recycle, glm::vec3(0.0f, 4.0f, 0.0f), glm::vec3(14.0f, 8.0f, 2.0f));
        recycle->AddComponent<RecycleCollider>();
        GameData::Reset();
        GameData::life = 1 << 30;  // crashes cost a life but never end the run
        std::vector<RhythmPoint> beats;
        for (int t = 1000; t < static_cast<int>(kSongSeconds * 1000.0f) - 1000; t += 450)
            beats.emplace_back(t, PressKeyType::Light);
        gm->musicMedia->SetRhythmPoints(std::move(beats));
        clip = std::make_unique<Engine::AudioClip>(
            "song", std::vector<float>(static_cast<size_t>(kSongSeconds * 200), 0.0f), 1, 200);
        gm->musicMedia->SetClip(clip.get());

        map = Engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        Engine::Runtime& rt = Engine::Runtime::Instance();
        bool ready = false;
        map->Init([&ready] { ready = true; });
        if (!rt.RunUntil([&ready] { return ready; }, 300))
            return;
        bool placed = false;
        gm->ReplaceVehicle(
            1, [&placed](Engine::GameObject*) { placed = true; }, false, false);
        rt.RunUntil([&placed] { return placed; }, 10);
        map->AppendMainRoad();
        if (!rt.RunUntil([this] { return !map->isBuildingMainRoad(); }, 3000) || !map->mainPath())
            return;

        Engine::SplineFollower* follower = gm->follower;
        follower->setSpline(map->mainPath());
        follower->setFollowMode(Engine::SplineFollower::FollowMode::Time);
        follower->setFollowDuration(gm->musicMedia->MusicTime());
        follower->setFollow(true);
        follower->Rebuild();
        follower->Restart(0.0);
        gm->move->positioner->setEnabled(true);
        gm->move->mirrorPositioner->setEnabled(true);
        gm->ActiveMirror();
        gm->ActiveCompetitor();
        gm->SetAISpline(map->mainPath());
        gm->setAiSpeed(static_cast<float>(map->mainPath()->CalculateLength()) / gm->musicMedia->MusicTime());
        // The player a few units ahead: they reach the pickups first and the competitor takes the missed
        // ones before the player's trailing volume does.
        follower->Restart(4.0 / map->mainPath()->CalculateLength());
        gm->musicMedia->ReStart();
        ok = gm->mirrorVehicle && gm->competitorVehicle;
    }

    ~Race() {
        Engine::Runtime::Reset();
        NimbusFramework::EventCenter::Clear();
        NimbusFramework::SingletonRegistry::ResetAll();
        Engine::PreferenceStore::CloseInstance();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        Engine::Log::SetConsole(true);
    }
};

void BM_RaceStep(benchmark::State& state) {
    Race race;
    if (!race.ok) {
        state.SkipWithError("the race did not come together");
        return;
    }
    Engine::Runtime& rt = Engine::Runtime::Instance();
    std::vector<double> steps;
    steps.reserve(static_cast<size_t>(state.max_iterations));
    int64_t liveRhythms = 0, liveObstacles = 0, frames = 0;
    for (auto _ : state) {
        // Steer like a player: towards the lane of the coming beat, a small drag per frame.
        const float gap = race.map->currentPos() - race.gm->move->targetValue();
        race.gm->move->AddMove(std::clamp(gap, -0.02f, 0.02f) / GameConfig::Sensitivity());
        const auto start = std::chrono::steady_clock::now();
        rt.Tick();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        steps.push_back(seconds);
        liveRhythms += race.map->liveRhythmCount();
        liveObstacles += race.map->liveObstacleCount();
        ++frames;
    }
    std::sort(steps.begin(), steps.end());
    const auto at = [&steps](double q) {
        return steps[std::min(steps.size() - 1,
                              static_cast<size_t>(std::ceil(q * static_cast<double>(steps.size()))) - 1)];
    };
    state.counters["p50_step_ms"] = at(0.50) * 1000.0;
    state.counters["p99_step_ms"] = at(0.99) * 1000.0;
    state.counters["max_step_ms"] = steps.back() * 1000.0;
    state.counters["live_pickups"] = static_cast<double>(liveRhythms) / static_cast<double>(frames);
    state.counters["live_obstacles"] = static_cast<double>(liveObstacles) / static_cast<double>(frames);
    state.counters["player_pickups"] = GameData::pickUpRhythmCount;
    state.counters["competitor_pickups"] = race.gm->accumulationTimes_AI;
}
// 150 s of the 180 s song.
BENCHMARK(BM_RaceStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60 * 150);

}  // namespace
