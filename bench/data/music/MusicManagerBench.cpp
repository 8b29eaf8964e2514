// Start-up cost of the song catalogue on the shipped content, and the cost of reading a beat map.
//   BM_CatalogueStartUp     MusicManager::Instance() as the start-up calls it: cover atlas, the 26 region
//                           tag probes and the catalogue (the player's stores exist already).
//                           A new player's start also stores the guide song as selected (one flush of
//                           the preference store), as every first start does.
//   BM_PreLoadMusicIcon     the cover atlas alone (image decode and the sprite table).
//   BM_AnalysisMusic        the catalogue text to sorted song lists with levels, alone (returning player:
//                           nothing is written).
//   BM_ParseLargestBeatMap  the largest generated beat map, text to beats.
//   BM_LoadLargestBeatMap   the same through LoadRhythmJson: asset read, parse and delivery next frame.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "data/music/MusicManager.h"
#include "data/music/RhythmPointTable.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/save/SaveKit.h"

namespace {

namespace fs = std::filesystem;
using TempoDrive::MusicManager;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path LargestBeatMap() {
    fs::path largest;
    uintmax_t size = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(TEMPODRIVE_GENERATED_ASSETS) / "MusicJson", ec))
        if (entry.is_regular_file() && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path();
        }
    return largest;
}

// A game process with the player's stores on a scratch preference file and the shipped content.
class CatalogueProcess {
public:
    CatalogueProcess() {
        m_dir = fs::temp_directory_path() / ("tempodrive-bench-music-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        Engine::Log::SetConsole(false);
        Engine::Runtime::Reset(std::make_unique<Engine::SimulatedClock>(1.0 / 60.0));
        Engine::PreferenceStore::OpenInstance((m_dir / "prefs.sqlite").string());
        NimbusFramework::SaveKit::prefix = "TempoDrive_";
        Engine::AssetStore::ClearRoots();
        Engine::AssetStore::SetBuiltInRoot(TEMPODRIVE_SOURCE_ASSETS);
        Engine::AssetStore::AddRoot(TEMPODRIVE_GENERATED_ASSETS);
        TempoDrive::DBManager::Init();
    }
    ~CatalogueProcess() {
        Engine::Runtime::Reset();
        NimbusFramework::SingletonRegistry::ResetAll();
        Engine::AssetStore::Instance().Reset();
        Engine::PreferenceStore::CloseInstance();
        NimbusFramework::SaveKit::prefix.clear();
        Engine::Log::SetConsole(true);
        fs::remove_all(m_dir);
    }

    // Destroys the catalogue so the next Instance() builds it again.
    static void DropCatalogue() {
        if (MusicManager* catalogue = MusicManager::Instance())
            Engine::Destroy(catalogue->gameObject());
        Engine::Runtime::Instance().RunFrames(1);
        MusicManager::ResetForTests();
    }

private:
    fs::path m_dir;
};

void BM_CatalogueStartUp(benchmark::State& state) {
    CatalogueProcess process;
    for (auto _ : state) {
        MusicManager* catalogue = MusicManager::Instance();
        benchmark::DoNotOptimize(catalogue);
        state.PauseTiming();
        if (catalogue->GetAllMusic().size() != 18)
            state.SkipWithError("the shipped catalogue did not load");
        CatalogueProcess::DropCatalogue();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CatalogueStartUp)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_PreLoadMusicIcon(benchmark::State& state) {
    CatalogueProcess process;
    MusicManager* catalogue = MusicManager::Instance();
    for (auto _ : state) {
        // Gives the atlas back (freed at its last reference) and reads it again.
        catalogue->PreLoadMusicIcon();
        benchmark::DoNotOptimize(catalogue->GetIcon("HOT01"));
    }
}
BENCHMARK(BM_PreLoadMusicIcon)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_AnalysisMusic(benchmark::State& state) {
    CatalogueProcess process;
    TempoDrive::DBManager::userInfo()->isNewUser.setValue(false);
    MusicManager* catalogue = MusicManager::Instance();
    const std::string text = ReadFile(fs::path(TEMPODRIVE_SOURCE_ASSETS) / "Config/DriveTempo-Google.json");
    for (auto _ : state) {
        catalogue->AnalysisMusic(text);
        benchmark::DoNotOptimize(catalogue->GetAllMusic().data());
    }
    state.counters["songs"] = static_cast<double>(catalogue->GetAllMusic().size());
}
BENCHMARK(BM_AnalysisMusic)->Unit(benchmark::kMicrosecond);

void BM_ParseLargestBeatMap(benchmark::State& state) {
    const fs::path path = LargestBeatMap();
    const std::string text = ReadFile(path);
    std::vector<TempoDrive::RhythmPoint> beats;
    std::string error;
    for (auto _ : state) {
        if (!TempoDrive::RhythmPointTable::Parse(text, path.filename().string(), beats, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(beats.data());
    }
    state.counters["beats"] = static_cast<double>(beats.size());
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetLabel(path.filename().string());
}
BENCHMARK(BM_ParseLargestBeatMap)->Unit(benchmark::kMicrosecond);

void BM_LoadLargestBeatMap(benchmark::State& state) {
    CatalogueProcess process;
    MusicManager* catalogue = MusicManager::Instance();
    const std::string id = LargestBeatMap().stem().string();
    size_t count = 0;
    for (auto _ : state) {
        bool done = false;
        catalogue->LoadRhythmJson(id, [&](std::vector<TempoDrive::RhythmPoint> beats) {
            count = beats.size();
            done = true;
        });
        while (!done)
            Engine::Runtime::Instance().RunFrames(1);
    }
    state.counters["beats"] = static_cast<double>(count);
    state.SetLabel(id);
}
BENCHMARK(BM_LoadLargestBeatMap)->Unit(benchmark::kMicrosecond);

}  // namespace
