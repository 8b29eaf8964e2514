/*
 * Checks how the audio offset screen turns taps along a click track into a stored delay for the
 * current output device. The first tests call the static functions alone: Evaluate with made-up
 * tap times, and MakeClickTrack against the schedule of ClickSeconds. The view tests then run the
 * whole path, where a pad press starts the clicks, further presses are recorded as taps, and the
 * end of the run judges them and stores the result. Evaluation, track and simulated taps all share
 * the ClickSeconds schedule, so a change there moves them together.
 */
#include "screens/setting/AudioOffsetView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;
using Outcome = AudioOffsetView::Outcome;

// Clicks are numbered from 0 and the count-in comes first, so this is the index of the first
// measured click.
constexpr int kFirstBeat = AudioOffsetView::kCountIn;

// Taps at click + offset for the measured beats [from, to).
std::vector<double> Taps(double offsetSeconds, int from = 0, int to = AudioOffsetView::kBeats) {
    // The range is half open: Taps(0.040, 0, 12) makes twelve taps, for measured beats 0 to 11.
    std::vector<double> taps;
    for (int b = from; b < to; ++b)
        taps.push_back(AudioOffsetView::ClickSeconds(kFirstBeat + b) + offsetSeconds);
    return taps;
}

TEST(AudioOffsetEvaluate, JudgesTheTapsOfARun) {
    struct Case {
        const char* what;
        std::vector<double> taps;
        Outcome outcome;
        int offsetMs, spreadMs, onBeat, offBeat;
    };
    // Even beats are 30 ms late and odd ones 50 ms, so the centre is 40 and each tap lies 10 ms
    // from it.
    std::vector<double> jitter;
    for (int b = 0; b < AudioOffsetView::kBeats; ++b)
        jitter.push_back(AudioOffsetView::ClickSeconds(kFirstBeat + b) + (b % 2 ? 0.050 : 0.030));
    // Taps alternate between 50 ms early and 150 ms late. The centre is 50 and each lies 100 ms
    // away, so all sixteen count as on the beat and the spread alone spoils the run.
    std::vector<double> uneven;
    for (int b = 0; b < AudioOffsetView::kBeats; ++b)
        uneven.push_back(AudioOffsetView::ClickSeconds(kFirstBeat + b) + (b % 2 ? 0.150 : -0.050));
    // The extra taps hit the count-in clicks exactly. If they were judged, the on-beat count would
    // go past 16.
    std::vector<double> countIn = Taps(-0.010);
    for (int c = 0; c < kFirstBeat; ++c)
        countIn.push_back(AudioOffsetView::ClickSeconds(c));
    std::vector<double> far = Taps(0.040);
    for (int b = 0; b < 4; ++b)
        far.push_back(AudioOffsetView::ClickSeconds(kFirstBeat + b) + 0.30);  // between two clicks
    // A second tap comes 20 ms after the first on four clicks. The expected result keeps the
    // earlier one for the offset, still 40 with no spread, and books the other four as off beat.
    std::vector<double> doubled = Taps(0.040);
    for (int b = 0; b < 4; ++b)
        doubled.push_back(AudioOffsetView::ClickSeconds(kFirstBeat + b) + 0.060);
    // The numbers in each row are offset, spread, on-beat count and off-beat count. Twelve on-beat
    // taps are the least that give a measurement. Four stray taps are enough to make a run
    // OffBeat, even when all sixteen beats were hit.
    const std::vector<Case> cases = {
        {"every beat 40 ms late", Taps(0.040), Outcome::Measured, 40, 0, 16, 0},
        {"early taps", Taps(-0.025), Outcome::Measured, -25, 0, 16, 0},
        {"30 and 50 ms in turn", jitter, Outcome::Measured, 40, 10, 16, 0},
        {"count-in taps are practice", countIn, Outcome::Measured, -10, 0, 16, 0},
        {"twelve beats are enough", Taps(0.040, 0, 12), Outcome::Measured, 40, 0, 12, 0},
        {"eleven are not", Taps(0.040, 0, 11), Outcome::TooFewTaps, 40, 0, 11, 0},
        {"no taps", {}, Outcome::TooFewTaps, 0, 0, 0, 0},
        {"taps between the clicks", far, Outcome::OffBeat, 40, 0, 16, 4},
        {"two taps on one click", doubled, Outcome::OffBeat, 40, 0, 16, 4},
        {"beyond the beat window", Taps(0.26), Outcome::OffBeat, 0, 0, 0, 16},
        {"uneven taps", uneven, Outcome::Uneven, 50, 100, 16, 0},
    };
    for (const Case& c : cases) {
        const AudioOffsetView::Measurement m = AudioOffsetView::Evaluate(c.taps);
        EXPECT_EQ(m.outcome, c.outcome) << c.what;
        EXPECT_EQ(m.onBeat, c.onBeat) << c.what;
        EXPECT_EQ(m.offBeat, c.offBeat) << c.what;
        // Without a tap on the beat there is nothing to take an offset from, so only the outcome
        // and the counts are compared.
        if (c.onBeat > 0) {
            EXPECT_EQ(m.offsetMs, c.offsetMs) << c.what;
            EXPECT_EQ(m.spreadMs, c.spreadMs) << c.what;
        }
    }
}

TEST(AudioOffsetEvaluate, TheClickTrackClicksWhereTheScheduleSays) {
    const std::unique_ptr<Engine::AudioClip> track = AudioOffsetView::MakeClickTrack();
    const int clicks = AudioOffsetView::kCountIn + AudioOffsetView::kBeats;
    // The track runs for one more interval after the start of its last click.
    EXPECT_NEAR(track->length(),
                AudioOffsetView::ClickSeconds(clicks - 1) + AudioOffsetView::kIntervalSeconds, 0.001);
    // Silence before each click's sample, sound within its first 3 ms.
    for (int i = 0; i < clicks; ++i) {
        // Rounding instead of truncating matters here: a product just under a whole number would
        // otherwise pick the frame before the click.
        const int at = static_cast<int>(std::lround(AudioOffsetView::ClickSeconds(i) * track->sampleRate()));
        // Reading the frame before click 0 means that the first click cannot start at frame 0.
        EXPECT_EQ(track->sample(at - 1, 0), 0.0f) << "click " << i;
        float peak = 0.0f;
        // Integer arithmetic gives the 3 ms window in frames, for example 144 at 48,000 Hz.
        for (int f = at; f < at + track->sampleRate() * 3 / 1000; ++f)
            peak = std::max(peak, std::fabs(track->sample(f, 0)));
        EXPECT_GT(peak, 0.2f) << "click " << i;
    }
}

class AudioOffsetViewTest : public ScreenFixture {
protected:
    // The hook is static and its lambda reads the device member at every call, so a test can
    // rename or clear the output midway. It captures this, so it must not outlive the fixture.
    void SetUp() override {
        ScreenFixture::SetUp();
        AudioOffsetView::outputName = [this] { return device; };
        // Frames of 10 ms: a tap lands on the millisecond it is meant for.
        clock().setFrameSeconds(0.01);
    }
    // Drops the lambda before the fixture goes away, as it would otherwise keep a dangling pointer
    // into later tests.
    void TearDown() override {
        AudioOffsetView::outputName = nullptr;
        ScreenFixture::TearDown();
    }
    // Starts the clicks and taps `offsetSeconds` after each of the measured beats [0, beats), pressing
    // the pad as the keyboard does; then runs the track out.
    void TapAlong(AudioOffsetView* view, double offsetSeconds, int beats = AudioOffsetView::kBeats) {
        // The first press only starts the run; the presses in the loop below are the taps. A
        // failed assertion in here leaves just this helper, and the calling test carries on.
        ASSERT_TRUE(Click(view, "Main/Pad"));
        ASSERT_TRUE(view->running());
        auto* pad = Child(view, "Main/Pad")->GetComponent<Engine::Button>();
        for (int b = 0; b < beats; ++b) {
            const double due = AudioOffsetView::ClickSeconds(kFirstBeat + b) + offsetSeconds;
            double heard = 0.0;
            // Waits on the time the player hears, not on a frame count. The small tolerance keeps
            // a rounding error from delaying the tap by a whole 10 ms frame, and 400 frames allow
            // 4 seconds per beat.
            ASSERT_TRUE(FramesUntil([&] { return view->HeardSeconds(&heard) && heard >= due - 1e-6; }, 400));
            pad->Press();
        }
        // The callers check the result next, so the run must have ended, even when only some of
        // the beats were tapped.
        ASSERT_TRUE(FramesUntil([&] { return !view->running(); }, 2000));
    }
    std::string device = "Test Headphones";
};

TEST_F(AudioOffsetViewTest, TapsFortyMillisecondsLateStoreFortyForTheOutput) {
    // A value for another output shows that a measurement touches only the entry of the current
    // device.
    DBManager::setting()->SetAudioOffsetMs("Other Speakers", -12);
    auto* view = OpenNow<AudioOffsetView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt(view, "Main/TxtOffset"), "0 ms");
    TapAlong(view, 0.040);
    EXPECT_EQ(DBManager::setting()->AudioOffsetMs("Test Headphones"), 40);
    EXPECT_EQ(DBManager::setting()->AudioOffsetMs("Other Speakers"), -12);
    EXPECT_EQ(TextAt(view, "Main/TxtOffset"), "+40 ms");
    // The label takes the signed offset, the spread and the number of taps on the beat.
    EXPECT_EQ(TextAt(view, "Main/TxtInfo"),
              LocalizationManager::Instance()->GetLabel("setting.offset.measured", {"+40", "0", "16"}));

    // By hand, 1 ms a press, stored at once.
    ASSERT_TRUE(Click(view, "Main/BtnPlus"));
    ASSERT_TRUE(Click(view, "Main/BtnPlus"));
    ASSERT_TRUE(Click(view, "Main/BtnMinus"));
    // The measured 40, two steps up and one down give 41.
    EXPECT_EQ(DBManager::setting()->AudioOffsetMs("Test Headphones"), 41);
    EXPECT_EQ(TextAt(view, "Main/TxtOffset"), "+41 ms");
}

TEST_F(AudioOffsetViewTest, ABadRunOrAnOutputWithoutANameStoresNothing) {
    DBManager::setting()->SetAudioOffsetMs(device, 25);
    auto* view = OpenNow<AudioOffsetView>();
    ASSERT_NE(view, nullptr);
    // Eight taps are fewer than the twelve needed, so the 25 stored above has to survive the run.
    TapAlong(view, 0.040, 8);
    EXPECT_EQ(TextAt(view, "Main/TxtInfo"),
              LocalizationManager::Instance()->GetLabel("setting.offset.toofew", {"8", "16"}));
    EXPECT_EQ(DBManager::setting()->AudioOffsetMs(device), 25);

    ui->Close<AudioOffsetView>();
    Frames(2);
    // The name is cleared while the view is closed, so the reopened view meets a nameless output
    // from the start.
    device.clear();
    view = OpenNow<AudioOffsetView>();
    ASSERT_NE(view, nullptr);
    const std::string noName = LocalizationManager::Instance()->GetLabel("setting.offset.nodevice");
    EXPECT_EQ(TextAt(view, "Main/TxtInfo"), noName);
    ASSERT_TRUE(Click(view, "Main/Pad"));
    EXPECT_FALSE(view->running()) << "no clicks for an output the result cannot be stored for";
    ASSERT_TRUE(Click(view, "Main/BtnPlus"));
    EXPECT_EQ(TextAt(view, "Main/TxtInfo"), noName);
    // The one entry is the 25 ms stored at the top; the plus button added none under an empty
    // name.
    EXPECT_EQ(DBManager::setting()->audioOffsets.value().size(), 1u);
}

}  // namespace
}  // namespace ScreenTests
