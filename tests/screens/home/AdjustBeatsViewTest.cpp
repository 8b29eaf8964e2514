#include "screens/home/AdjustBeatsView.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/music/MusicManager.h"
#include "data/music/import/BeatMapAdjuster.h"
#include "data/music/import/ImportedMusicLibrary.h"
#include "data/music/import/MusicImporter.h"
#include "engine/platform/Paths.h"
#include "tests/screens/ScreenFixture.h"

using TempoDrive::AdjustBeatsView;
using TempoDrive::BeatMapAdjuster;
using TempoDrive::ImportedMusicLibrary;
using TempoDrive::MusicImporter;
using TempoDrive::MusicManager;
namespace fs = std::filesystem;

namespace {

class AdjustBeatsViewTest : public ScreenTests::ScreenFixture {
protected:
    // Imports a 40 s groove at 120 bpm into this test's data folder; returns its id.
    std::string ImportGroove() {
        const std::string wav = Engine::Paths::persistentDataPath() + "/groove.wav";
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(wav.c_str(), SFM_WRITE, &info);
        if (!file)
            return {};
        std::vector<float> data(44100 * 40);
        for (size_t i = 0; i < data.size(); ++i) {
            const double t = static_cast<double>(i) / 44100.0;
            const double phase = std::fmod(t, 0.5);
            data[i] = static_cast<float>(
                (t > 20 ? 0.5 : 0.3) *
                (std::sin(2 * M_PI * (50 + 90 * std::exp(-phase * 30)) * phase) * std::exp(-phase * 14) +
                 0.2 * std::sin(2 * M_PI * 55 * t)));
        }
        sf_writef_float(file, data.data(), static_cast<sf_count_t>(data.size()));
        sf_close(file);
        ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(Engine::Paths::persistentDataPath()));
        std::string error;
        if (!library.Load(error))
            return {};
        const auto outcome = MusicImporter(library).Import(wav);
        return outcome.status == MusicImporter::Status::Imported ? outcome.entry.id : std::string();
    }
};

}  // namespace

// Tapping 60 ms behind eight of the clicked beats moves the stored map 60 ms later.
TEST_F(AdjustBeatsViewTest, TapsLateOnEightBeatsShiftTheStoredMap) {
    const std::string id = ImportGroove();
    ASSERT_FALSE(id.empty());
    MusicManager* catalogue = MusicManager::Instance();
    catalogue->LoadImportedMusic();
    ASSERT_GE(catalogue->GetOrder(id), 0);
    ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(Engine::Paths::persistentDataPath()));
    BeatMapAdjuster::Points before;
    std::string error;
    ASSERT_TRUE(BeatMapAdjuster::Load(library.BeatMapPath(id), before, error)) << error;

    AdjustBeatsView* view = OpenNow<AdjustBeatsView>({id});
    ASSERT_NE(view, nullptr);
    Frames(5);  // the song's audio arrives
    EXPECT_EQ(TextAt(view, "Main/TxtOffset"), "+0 ms");
    ASSERT_TRUE(Click(view, "Main/BtnPlay"));
    ASSERT_TRUE(view->isPlaying());

    // Millisecond frames, so each tap lands where the script means it to.
    clock().setFrameSeconds(0.001);
    size_t beat = 0;
    while (beat < before.size() && before[beat].timeMs < 4000)
        ++beat;
    for (int taps = 0; taps < 8; ++taps, beat += 2) {
        ASSERT_LT(beat, before.size());
        for (int guard = 0; guard < 5000 && view->songMs() < before[beat].timeMs + 60; ++guard)
            Frames(1);
        ASSERT_TRUE(Click(view, "Main/BtnTap"));
    }
    clock().setFrameSeconds(1.0 / 60.0);
    ASSERT_EQ(view->taps().size(), 8u);
    ASSERT_TRUE(Click(view, "Main/BtnSave"));
    Frames(2);
    EXPECT_FALSE(IsOpen<AdjustBeatsView>());

    BeatMapAdjuster::Points after;
    ASSERT_TRUE(BeatMapAdjuster::Load(library.BeatMapPath(id), after, error)) << error;
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR(after[i].timeMs - before[i].timeMs, 60, 5) << i;

    // The next race reads the fixed map.
    std::vector<int> loaded;
    catalogue->LoadRhythmJson(id, [&](std::vector<TempoDrive::RhythmPoint> points) {
        for (const auto& p : points)
            loaded.push_back(p.Time);
    });
    Frames(2);
    ASSERT_EQ(loaded.size(), after.size());
    EXPECT_EQ(loaded.front(), after.front().timeMs);
}
