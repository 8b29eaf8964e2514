/*
 * Checks the beat-adjusting screen on a song that has really been imported: a synthesised WAV goes
 * through MusicImporter, and the view then works on the beat map stored for it. One test walks
 * through the refusals in three languages and compares the shown label with the log. The other
 * taps late on purpose and compares the stored map before and after saving. An imported song must
 * be loaded into the MusicManager catalogue before the view is opened with its id.
 */
#include "screens/home/AdjustBeatsView.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/localization/LocalizationManager.h"
#include "data/music/MusicManager.h"
#include "data/music/import/BeatMapAdjuster.h"
#include "data/music/import/ImportedMusicLibrary.h"
#include "data/music/import/MusicImporter.h"
#include "engine/platform/Paths.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/LogCapture.h"

using TempoDrive::AdjustBeatsView;
using TempoDrive::BeatMapAdjuster;
using TempoDrive::ImportedMusicLibrary;
using TempoDrive::LanguageType;
using TempoDrive::LocalizationManager;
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
        // 44100 samples a second for 40 seconds on one channel, 1,764,000 samples in all.
        std::vector<float> data(44100 * 40);
        for (size_t i = 0; i < data.size(); ++i) {
            const double t = static_cast<double>(i) / 44100.0;
            // Seconds since the last beat. It wraps every 0.5 s, and 60 / 0.5 gives the 120 bpm.
            const double phase = std::fmod(t, 0.5);
            // A drum hit on each beat over a quiet 55 Hz tone. The hit fades with exp(-14 *
            // phase), about 0.001 at the end of a beat, so hits do not run into each other. The
            // level rises from 0.3 to 0.5 after 20 s, and the peak stays below 0.5 * 1.2 = 0.6,
            // inside the range that 16-bit output can hold without clipping.
            data[i] = static_cast<float>(
                (t > 20 ? 0.5 : 0.3) *
                (std::sin(2 * M_PI * (50 + 90 * std::exp(-phase * 30)) * phase) * std::exp(-phase * 14) +
                 0.2 * std::sin(2 * M_PI * 55 * t)));
        }
        // The count is in frames; with one channel a frame is one sample, so data.size() fits.
        sf_writef_float(file, data.data(), static_cast<sf_count_t>(data.size()));
        // The file has to be closed before the import, since closing is what completes the WAV
        // header and the data on disk.
        sf_close(file);
        ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(Engine::Paths::persistentDataPath()));
        std::string error;
        if (!library.Load(error))
            return {};
        const auto outcome = MusicImporter(library).Import(wav);
        // Every failure, from opening the file to the import itself, comes back as an empty id,
        // which the tests assert against first.
        return outcome.status == MusicImporter::Status::Imported ? outcome.entry.id : std::string();
    }
};

// True if the text holds a character from U+3400 to U+9FFF, the main ranges of Chinese characters.
// Decode moves i past the character it reads, which is why the loop has no increment. Chinese
// punctuation such as U+3002 lies below the range and does not count.
bool HasHan(const std::string& text) {
    for (size_t i = 0; i < text.size();)
        if (const char32_t c = Engine::Utf8::Decode(text, i); c >= 0x3400 && c <= 0x9FFF)
            return true;
    return false;
}

}  // namespace

// Every refusal reaches the player in the player's language; the log keeps the reason in Chinese.
TEST_F(AdjustBeatsViewTest, RefusalsAreShownInThePlayersLanguageAndLoggedInChinese) {
    const std::string id = ImportGroove();
    ASSERT_FALSE(id.empty());
    MusicManager* catalogue = MusicManager::Instance();
    // Makes the catalogue pick up the new song, which was imported through a separate library
    // object.
    catalogue->LoadImportedMusic();
    LocalizationManager* texts = LocalizationManager::Instance();
    // One refusal: the song to open, what to do in the view, the label key expected on screen and
    // the text expected in the log. A null logged means the log is not checked for that case.
    struct Case {
        const char* what;
        std::string song;
        std::function<void(AdjustBeatsView*)> act;
        const char* label;
        const char* logged;
    };
    // The shipped song needs no action because opening it is already refused. The other two use
    // the imported song and fail on what the player does.
    const std::vector<Case> cases = {
        {"a shipped song", catalogue->GetAllMusic().front()->id, [](AdjustBeatsView*) {},
         "mymusic.adjust.error.notimported", "只能调整导入的歌曲"},
        {"a tap before play", id, [](AdjustBeatsView* v) { v->Tap(); }, "mymusic.adjust.playfirst", nullptr},
        {"saving three taps", id,
         [this](AdjustBeatsView* v) {
             // Play comes first, since a tap before it is refused with another message. Three taps
             // then stay below kMinTaps, so Save has to refuse.
             v->TogglePlay();
             for (int i = 0; i < 3; ++i) {
                 Frames(30);
                 v->Tap();
             }
             v->Save();
         },
         "mymusic.adjust.error.taps", "至少需要跟着节拍点击 8 次"},
    };
    for (LanguageType language : {LanguageType::EN, LanguageType::ZH, LanguageType::TC}) {
        texts->ChangeLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in " + TempoDrive::EnumMemberName(language));
            // A fresh capture for each case keeps a message logged by an earlier one from
            // satisfying this check.
            TestSupport::LogCapture log;
            AdjustBeatsView* view = OpenNow<AdjustBeatsView>({c.song});
            ASSERT_NE(view, nullptr);
            Frames(5);
            c.act(view);
            const std::string shown = TextAt(view, "Main/TxtInfo");
            EXPECT_EQ(shown, texts->GetLabel(c.label, {std::to_string(BeatMapAdjuster::kMinTaps)}));
            // Guards against a label that falls back to the wrong language: English must show no
            // Chinese characters, and both Chinese variants must show some.
            EXPECT_EQ(HasHan(shown), language != LanguageType::EN) << shown;
            if (c.logged) {
                EXPECT_TRUE(log.Contains(c.logged));
            }
            view->Close();
            Frames(2);
        }
    }

    // A beat map that no longer reads: the player is told, the log names the file.
    ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(Engine::Paths::persistentDataPath()));
    // Still valid JSON, but the time is a string where a number belongs. The temporary stream
    // closes at the end of this statement, so the file is complete before the view reads it.
    std::ofstream(library.BeatMapPath(id), std::ios::trunc) << "[{\"time\": \"soon\"}]";
    texts->ChangeLanguage(LanguageType::EN);
    TestSupport::LogCapture log;
    AdjustBeatsView* view = OpenNow<AdjustBeatsView>({id});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt(view, "Main/TxtInfo"), texts->GetLabel("mymusic.adjust.error.read"));
    EXPECT_TRUE(log.Contains("节奏文件格式错误 " + library.BeatMapPath(id)));
    // With no map loaded there is nothing to write, so Save returns false and replaces the read
    // error with its own message.
    EXPECT_FALSE(view->Save());
    EXPECT_EQ(TextAt(view, "Main/TxtInfo"), texts->GetLabel("mymusic.adjust.error.nothing"));
}

// Tapping 60 ms behind eight of the clicked beats moves the stored map 60 ms later.
TEST_F(AdjustBeatsViewTest, TapsLateOnEightBeatsShiftTheStoredMap) {
    const std::string id = ImportGroove();
    ASSERT_FALSE(id.empty());
    MusicManager* catalogue = MusicManager::Instance();
    catalogue->LoadImportedMusic();
    ASSERT_GE(catalogue->GetOrder(id), 0);
    ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(Engine::Paths::persistentDataPath()));
    // A copy of the map from before the view can change it; every later comparison is against
    // these times.
    BeatMapAdjuster::Points before;
    std::string error;
    ASSERT_TRUE(BeatMapAdjuster::Load(library.BeatMapPath(id), before, error)) << error;

    LocalizationManager::Instance()->ChangeLanguage(LanguageType::EN);
    AdjustBeatsView* view = OpenNow<AdjustBeatsView>({id});
    ASSERT_NE(view, nullptr);
    Frames(5);  // the song's audio arrives
    EXPECT_EQ(TextAt(view, "Main/TxtOffset"), "+0 ms");
    ASSERT_TRUE(Click(view, "Main/BtnPlay"));
    ASSERT_TRUE(view->isPlaying());
    // The keyboard's confirm key goes to TAP, whatever was clicked.
    Frames(1);
    EXPECT_EQ(Engine::EventSystem::Instance().currentSelectedGameObject(), Child(view, "Main/BtnTap"));

    // Millisecond frames, so each tap lands where the script means it to.
    clock().setFrameSeconds(0.001);
    size_t beat = 0;
    // Skips the points in the first four seconds of the song, so playback has time to settle
    // before the first tap.
    while (beat < before.size() && before[beat].timeMs < 4000)
        ++beat;
    // Each tap takes every second point: eight taps use the first one found and those 2, 4 and so
    // on up to 14 places after it.
    for (int taps = 0; taps < 8; ++taps, beat += 2) {
        ASSERT_LT(beat, before.size());
        // Runs until the song is 60 ms past the point; with 1 ms frames the overshoot is about a
        // millisecond. The guard stops after 5000 frames, so a song that stands still fails the
        // test instead of hanging it.
        for (int guard = 0; guard < 5000 && view->songMs() < before[beat].timeMs + 60; ++guard)
            Frames(1);
        ASSERT_TRUE(Click(view, "Main/BtnTap"));
    }
    // Back to ordinary frames once the precise taps are done.
    clock().setFrameSeconds(1.0 / 60.0);
    ASSERT_EQ(view->taps().size(), 8u);
    const std::string status = TextAt(view, "Main/TxtInfo");
    // rfind with position 0 matches only at the start of the text. The number of milliseconds is
    // left open here, since the stored map is checked against a tolerance below.
    EXPECT_TRUE(status.rfind("8 taps: beats move ", 0) == 0 && status.find(" ms later") != std::string::npos)
        << status;
    EXPECT_EQ(TextAt(view, "Main/TxtBpm"), "120 BPM");
    ASSERT_TRUE(Click(view, "Main/BtnSave"));
    Frames(2);
    // A successful save closes the view by itself.
    EXPECT_FALSE(IsOpen<AdjustBeatsView>());

    BeatMapAdjuster::Points after;
    ASSERT_TRUE(BeatMapAdjuster::Load(library.BeatMapPath(id), after, error)) << error;
    ASSERT_EQ(after.size(), before.size());
    // The whole map moves, not just the eight tapped points: each one must be 60 ms later, give or
    // take 5.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR(after[i].timeMs - before[i].timeMs, 60, 5) << i;

    // The next race reads the fixed map.
    std::vector<int> loaded;
    // The points arrive through a callback, so frames are run before the result is read.
    catalogue->LoadRhythmJson(id, [&](std::vector<TempoDrive::RhythmPoint> points) {
        for (const auto& p : points)
            loaded.push_back(p.Time);
    });
    Frames(2);
    ASSERT_EQ(loaded.size(), after.size());
    EXPECT_EQ(loaded.front(), after.front().timeMs);
}
