// Cost of the music timeline's physics step during a race: a 1,000-beat song with the pickup window of
// 20 live pickups animating on the road. BM_MusicMedia_Step is the step alone (one comparison against the
// next beat); BM_MusicMedia_FrameWith20Pickups is one main-loop frame of 0.02 s, so exactly one physics
// step, with the pickups' clips running.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Transform.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameConfig.h"
#include "race/objects/Rhythm.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/timeline/MusicMedia.h"

namespace {

using namespace TempoDrive;

std::vector<RhythmPoint> LongSong() {
    std::vector<RhythmPoint> beats;
    for (int i = 0; i < 1000; ++i)
        beats.emplace_back(500 + i * 180, i % 7 == 0 ? PressKeyType::Heavy : PressKeyType::Light);
    return beats;
}

MusicMedia* Race(int64_t& fired) {
    Engine::Runtime::Reset(std::make_unique<Engine::SimulatedClock>(0.02));
    Engine::AssetStore::Instance().Reset();
    TrackObjectTemplates::RegisterAll();
    auto* media = Engine::GameObject::Create("MusicMedia")->AddComponent<MusicMedia>();
    media->SetRhythmPoints(LongSong());
    media->OnPassRhythmPoint().AddListener(
        PassRhythmPointEvent::Listener([&fired](int, PressKeyType) { ++fired; }));
    media->ReStart();
    return media;
}

void Restart(MusicMedia* media) {
    media->ReStart();
}

void BM_MusicMedia_Step(benchmark::State& state) {
    int64_t fired = 0;
    MusicMedia* media = Race(fired);
    int steps = 0;
    for (auto _ : state) {
        media->FixedUpdate();
        // A song lasts 9,000 steps here; start over before it runs out of beats.
        if (++steps == 9000) {
            state.PauseTiming();
            Restart(media);
            steps = 0;
            state.ResumeTiming();
        }
    }
    state.counters["beats"] = benchmark::Counter(static_cast<double>(fired));
    Engine::Runtime::Reset();
}

void BM_MusicMedia_FrameWith20Pickups(benchmark::State& state) {
    int64_t fired = 0;
    MusicMedia* media = Race(fired);
    const RhythmType kinds[] = {RhythmType::Normal, RhythmType::Hight, RhythmType::Abreast,
                                RhythmType::MoveAround, RhythmType::Mirror};
    for (int i = 0; i < GameConfig::rhythm_show_amount; ++i) {
        Engine::GameObject* go = Engine::AssetStore::Instance().Instantiate(AssetName::prefab_rhythm);
        go->transform()->setPosition({(i % 3 - 1) * 3.0f, 0.0f, 20.0f * static_cast<float>(i)});
        go->GetComponent<Rhythm>()->Show(kinds[i % 5], i % 8);
    }
    Engine::Runtime& rt = Engine::Runtime::Instance();
    rt.RunFrames(2);
    int frames = 0;
    for (auto _ : state) {
        rt.Tick();
        if (++frames == 9000) {
            state.PauseTiming();
            Restart(media);
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["beats"] = benchmark::Counter(static_cast<double>(fired));
    Engine::Runtime::Reset();
}

BENCHMARK(BM_MusicMedia_Step);
BENCHMARK(BM_MusicMedia_FrameWith20Pickups);

}  // namespace
