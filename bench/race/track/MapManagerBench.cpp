// CPU cost of the frames of a main road's build: the start tap, then one 250-unit segment per frame
// (spline rebuild and road mesh regeneration), and the last frame, which samples the road against time,
// clips its mesh, plans and shows the pickups and obstacles, places traps, springboards and the end
// piece and recycles the oldest piece. A 180 s song of 400 beats at speed 75: 55 frames per road.
// Target: no frame of the build above 4 ms here. max_frame_ms is the slowest frame seen.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplinePositioner.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/save/SaveKit.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/MapManager.h"
#include "race/track/TrackRaceLink.h"

namespace {

using namespace TempoDrive;

class BenchRace : public TrackRaceLink {
public:
    Engine::SplinePositioner* positioner() override { return roadPositioner; }
    Engine::SplineFollower* follower() override { return nullptr; }
    MusicMedia* musicMedia() override { return media; }
    bool IsPvp() const override { return false; }
    bool IsInfinite() const override { return false; }
    int playCounter() const override { return 50; }

    Engine::SplinePositioner* roadPositioner = nullptr;
    MusicMedia* media = nullptr;
};

// Builds the scene one benchmark needs and takes it down again. The clip is held here because
// MusicMedia gets a bare pointer, and members are destroyed after the destructor's body, so the
// clip outlives the runtime reset there.
struct Track {
    std::filesystem::path dir;
    BenchRace race;
    std::unique_ptr<Engine::AudioClip> clip;
    MapManager* map = nullptr;

    Track() {
        Engine::Log::SetConsole(false);
        Engine::Runtime::Reset(std::make_unique<Engine::SimulatedClock>(1.0 / 60.0));
        // The process id in the name keeps two benchmark processes running at once from sharing a
        // preference file.
        dir =
            std::filesystem::temp_directory_path() / ("tempodrive-bench-track-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Engine::PreferenceStore::OpenInstance((dir / "prefs.sqlite").string());
        NimbusFramework::SaveKit::prefix = "TempoDrive_";
        // Going three folders up from bench/race/track gives the source root, so the assets are
        // found through the path this file was compiled under. Moving the file to another depth
        // means changing the number of "..".
        const std::string assets =
            (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "assets")
                .lexically_normal();
        Engine::AssetStore::Instance().Reset();
        Engine::AssetStore::SetBuiltInRoot(assets);
        Engine::AssetStore::AddRoot(assets, true);
        DBManager::Init();
        DBManager::userInfo()->operationConfig.setValue(R"({"rc_show_wireframe": 1, "rc_show_tube": 1})");
        OperationManager::ResetForTests();
        TrackObjectTemplates::RegisterAll();

        Engine::GameObject* mediaObject = Engine::GameObject::Create("MusicMedia");
        auto* source = mediaObject->AddComponent<Engine::AudioSource>();
        source->setPlayOnAwake(false);
        race.media = mediaObject->AddComponent<MusicMedia>();
        race.media->audioSource = source;
        std::vector<RhythmPoint> beats;
        // Times are in milliseconds: the last beat is at 800 + 399 * 440 = 176,360, inside the 180
        // s clip. The StartHigh beat, number 250, falls at 110,800.
        for (int i = 0; i < 400; ++i)
            beats.emplace_back(800 + i * 440, i == 250 ? PressKeyType::StartHigh : PressKeyType::Light);
        race.media->SetRhythmPoints(std::move(beats));
        // 180 * 200 zero samples on one channel at 200 per second make 180 s of silence in only
        // 36,000 floats. Changing the length means keeping the beats above within it.
        clip = std::make_unique<Engine::AudioClip>("song", std::vector<float>(180 * 200, 0.0f), 1, 200);
        race.media->SetClip(clip.get());
        race.roadPositioner =
            Engine::GameObject::Create("Positioner")->AddComponent<Engine::SplinePositioner>();
        // The link is set before the MapManager exists, and only after its media and positioner
        // are filled, so the map never sees it half ready.
        TrackRaceLink::SetCurrent(&race);

        map = Engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        bool ready = false;
        // Init reports through a callback, so frames are run until the flag is set, with 300 as
        // the limit.
        map->Init([&ready] { ready = true; });
        Engine::Runtime::Instance().RunUntil([&ready] { return ready; }, 300);
    }

    // The link is cleared first, since it points into this object. The preference store is closed
    // before its folder is deleted, and the error_code form of remove_all keeps a failed delete
    // from throwing out of a destructor.
    ~Track() {
        TrackRaceLink::SetCurrent(nullptr);
        Engine::Runtime::Reset();
        NimbusFramework::SingletonRegistry::ResetAll();
        Engine::PreferenceStore::CloseInstance();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        Engine::Log::SetConsole(true);
    }
};

void BM_MainRoadBuildFrame(benchmark::State& state) {
    Track track;
    Engine::Runtime& rt = Engine::Runtime::Instance();
    double slowest = 0.0, slowestTap = 0.0, slowestGrowth = 0.0, slowestLast = 0.0;
    int64_t roads = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Read before the tick: when no road is under way, this frame starts one, and the cost of
        // AppendMainRoad counts together with the tick that follows it.
        const bool tap = !track.map->isBuildingMainRoad();
        if (tap) {
            track.map->AppendMainRoad();
            ++roads;
        }
        rt.Tick();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The benchmark uses manual time, so only the span measured above is reported and the
        // bookkeeping below stays out of it.
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
        // The state is read again after the tick: a frame that was not a tap and leaves no road
        // building is the one that finished it. The reference makes the next line update just the
        // chosen maximum.
        double& kind = tap ? slowestTap : (track.map->isBuildingMainRoad() ? slowestGrowth : slowestLast);
        kind = std::max(kind, seconds);
    }
    // The tap frame, a frame adding one segment, and the frame that finishes the road.
    state.counters["max_frame_ms"] = slowest * 1000.0;
    state.counters["max_tap_ms"] = slowestTap * 1000.0;
    state.counters["max_growth_ms"] = slowestGrowth * 1000.0;
    state.counters["max_last_ms"] = slowestLast * 1000.0;
    state.counters["roads"] = static_cast<double>(roads);
}
// The count is fixed at 55 * 20 = 1,100 frames, which is twenty whole roads at 55 frames each. If
// the song length or segment size changes, 55 has to follow, or the run ends partway through a
// road.
BENCHMARK(BM_MainRoadBuildFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(55 * 20);

}  // namespace
