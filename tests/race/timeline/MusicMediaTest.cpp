/*
 * Tests the music player component that fires beats on the physics clock while an audio source
 * plays the song. The first fixture feeds it beat lists and generated tones directly and records
 * the beats it reports, covering timing, pause, restart, progress and lookups. The second goes
 * through Init with a beat map and audio file written to a temporary asset root, and a fake host
 * that records readiness and error views. Times in beat lists are milliseconds, while the clock
 * and the clip lengths are in seconds.
 */
#include "race/timeline/MusicMedia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "race/timeline/MusicMediaHost.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace TempoDrive;

namespace {

// Samples per second for both the in-memory tones and the WAV files, so a length in seconds times
// this gives the frame count.
constexpr int kRate = 8000;

// Makes a mono sine clip at half amplitude. The frame count is rounded, so 3.0 seconds gives
// exactly 24000 samples and the length checks can be tight.
std::unique_ptr<Engine::AudioClip> Tone(double seconds, double hz = 440.0) {
    const int frames = static_cast<int>(std::lround(seconds * kRate));
    std::vector<float> data(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        data[static_cast<size_t>(i)] =
            0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
    return std::make_unique<Engine::AudioClip>("tone", std::move(data), 1, kRate);
}

std::vector<RhythmPoint> Beats(std::vector<int> times) {
    std::vector<RhythmPoint> out;
    for (int t : times)
        out.emplace_back(t, PressKeyType::Light);
    return out;
}

// One reported beat, with the play time read inside the callback, so a test can check the step on
// which it fired.
struct Fired {
    int index;
    PressKeyType kind;
    float playTime;
};

// Stands in for the race side: it keeps the last readiness value, returns a settable race speed
// and lists the arguments of opened error views.
class FakeHost : public MusicMediaHost {
public:
    void SetReady(bool r) override { ready = r; }
    float PlaySpeed() const override { return speed; }
    void OpenNetworkErrorView(int argument) override { errorViews.push_back(argument); }
    bool ready = true;
    float speed = 1.0f;
    std::vector<int> errorViews;
};

class MusicMediaTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(1);  // a runtime's first frame has no duration
        Engine::GameObject* go = Engine::GameObject::Create("MusicMedia");
        source = go->AddComponent<Engine::AudioSource>();
        // Playback must start through the component's ReStart or Play, not by itself when the
        // object wakes.
        source->setPlayOnAwake(false);
        media = go->AddComponent<MusicMedia>();
        media->audioSource = source;
        media->OnPassRhythmPoint().AddListener(
            PassRhythmPointEvent::Listener([this](int index, PressKeyType kind) {
                fired.push_back({index, kind, media->PlayTime()});
            }));
    }
    // Runs frames until the clock has made `steps` more physics steps.
    void Steps(int steps) {
        // A step is 0.02 s. The small margin keeps rounding in the summed time from costing one
        // frame too many, which could add a step and shift the exact counts in the tests.
        const double until = Engine::Time::fixedTime() + steps * 0.02 - 1e-6;
        while (Engine::Time::fixedTime() < until)
            Frames(1);
    }

    Engine::AudioSource* source = nullptr;
    MusicMedia* media = nullptr;
    std::vector<Fired> fired;
};

TEST_F(MusicMediaTest, BeatsCloserThanAStepFireOnConsecutiveStepsInOrder) {
    // The beats at 100 and 105 ms are 5 ms apart. After four steps the clock shows 0.08 s and
    // nothing is due; the fifth step, 0.10 s, fires the first and the sixth, 0.12 s, the second.
    media->SetRhythmPoints(
        {RhythmPoint(100, PressKeyType::Light), RhythmPoint(105, PressKeyType::StartHigh)});
    media->ReStart();
    Steps(4);
    EXPECT_TRUE(fired.empty());
    Steps(1);
    ASSERT_EQ(fired.size(), 1u);
    Steps(1);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].index, 0);
    EXPECT_EQ(fired[0].kind, PressKeyType::Light);
    EXPECT_NEAR(fired[0].playTime, 0.10f, 1e-6f);
    EXPECT_EQ(fired[1].index, 1);
    EXPECT_EQ(fired[1].kind, PressKeyType::StartHigh);
    EXPECT_NEAR(fired[1].playTime, 0.12f, 1e-6f);
    // An index equal to the number of beats means the map is used up, so the 20 further steps must
    // add nothing.
    EXPECT_EQ(media->currentShowRhythmPointIndex(), 2);
    Steps(20);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(MusicMediaTest, PlaySpeedScalesBeatMoments) {
    struct Case {
        float speed;
        int beat;
        float firesAt;
    };
    auto clip = Tone(3.0);
    media->SetClip(clip.get());
    // A beat is due at its time divided by the speed, on the first step at or after that moment.
    // 1050 / 1.05 is 1000 ms and fires at 1.0 s, while 1051 / 1.05 is about 1001 ms and waits for
    // 1.02 s.
    for (const Case& c : {Case{1.05f, 1050, 1.0f}, Case{1.0f, 1000, 1.0f}, Case{1.0f, 1001, 1.02f},
                          Case{1.05f, 1051, 1.02f}, Case{2.0f, 400, 0.2f}}) {
        SCOPED_TRACE(c.beat);
        SCOPED_TRACE(c.speed);
        fired.clear();
        media->SetRhythmPoints(Beats({c.beat}));
        media->SetPlaySpeed(c.speed);
        media->ReStart();
        // Runs to one step before the expected moment: for 1.0 s that is 50 - 1 = 49 steps.
        // Silence here and one beat after the next step pin the moment to a single step.
        Steps(static_cast<int>(std::lround(c.firesAt / 0.02f)) - 1);
        EXPECT_TRUE(fired.empty()) << media->PlayTime();
        Steps(1);
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_NEAR(fired[0].playTime, c.firesAt, 1e-5f);
        EXPECT_FLOAT_EQ(source->pitch(), c.speed);
        // The reported length shrinks with speed, so the 3 s clip lasts 1.5 s at speed 2.
        EXPECT_NEAR(media->MusicTime(), 3.0f / c.speed, 1e-4f);
    }
}

TEST_F(MusicMediaTest, PauseAndPlayFireEveryBeatOnceInOrder) {
    std::vector<int> times;
    for (int i = 1; i <= 12; ++i)
        times.push_back(i * 90);
    media->SetRhythmPoints(Beats(times));
    auto clip = Tone(3.0);
    media->SetClip(clip.get());
    media->ReStart();
    // 20 steps reach 0.40 s, past the beats at 90, 180, 270 and 360 ms, so the pause falls in the
    // middle of the map.
    Steps(20);
    const size_t before = fired.size();
    ASSERT_GT(before, 0u);
    const float pausedAt = media->PlayTime();
    const float audioAt = source->time();
    media->Pause();
    // Frames go on during the pause, yet beats, clock and audio position must all stand still.
    Frames(60);
    EXPECT_EQ(fired.size(), before);
    EXPECT_FLOAT_EQ(media->PlayTime(), pausedAt);
    EXPECT_FLOAT_EQ(source->time(), audioAt);
    media->Play();
    // 60 steps add 1.2 s and take the clock to about 1.6 s, past the last beat at 1080 ms but well
    // inside the 3 s clip. A beat lost or repeated by the pause would break the count or the index
    // order.
    Steps(60);
    ASSERT_EQ(fired.size(), times.size());
    for (size_t i = 0; i < fired.size(); ++i)
        EXPECT_EQ(fired[i].index, static_cast<int>(i));
    EXPECT_GT(source->time(), audioAt);
}

TEST_F(MusicMediaTest, EmptyMapNeverFires) {
    media->SetRhythmPoints({});
    media->ReStart();
    Steps(50);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(media->RhythmCount(), 0);
    // With no beats the clock itself does not advance, even after 50 steps.
    EXPECT_EQ(media->PlayTime(), 0.0f);
}

TEST_F(MusicMediaTest, RestartClearsTheClockAndFiresFromTheFirstBeatAgain) {
    media->SetRhythmPoints(Beats({20, 40}));
    media->ReStart();
    Steps(5);
    ASSERT_EQ(fired.size(), 2u);
    // The second start comes after both beats have fired, so it must reset the clock and the beat
    // index together; otherwise the old beats could not fire again.
    media->ReStart();
    EXPECT_EQ(media->PlayTime(), 0.0f);
    EXPECT_EQ(media->currentShowRhythmPointIndex(), 0);
    Steps(5);
    ASSERT_EQ(fired.size(), 4u);
    EXPECT_EQ(fired[2].index, 0);
    media->ClearData();
    Steps(5);
    EXPECT_EQ(fired.size(), 4u);  // cleared means paused
}

TEST_F(MusicMediaTest, ProgressNeverFallsBackUntilRestart) {
    FakeHost host;
    media->SetHost(&host);
    auto clip = Tone(2.0);
    media->SetClip(clip.get());
    media->ReStart();
    Frames(60);
    const float p = media->Progress();
    EXPECT_NEAR(p, source->time() / 2.0f, 1e-4f);
    // Moves the audio back to 0.1 s, which alone would give 0.05. The earlier, higher value is
    // kept.
    source->setTime(0.1f);
    EXPECT_FLOAT_EQ(media->Progress(), p);
    // A timeline faster than the race manager runs ahead by their ratio.
    source->setTime(1.0f);
    media->SetPlaySpeed(1.05f);
    // Progress is audio time over scaled length, divided by the host's speed: 1.0 / (2.0 / 1.05) /
    // 1.0 = 0.525. The host speed is still 1.
    EXPECT_NEAR(media->Progress(), 1.0f / (2.0f / 1.05f) / 1.0f, 1e-4f);
    media->ReStart();
    EXPECT_EQ(media->Progress(), 0.0f);
}

TEST_F(MusicMediaTest, RatiosAndLookupsStayInsideTheMap) {
    auto clip = Tone(4.0);
    media->SetClip(clip.get());
    media->SetRhythmPoints(Beats({1000}));
    media->SetPlaySpeed(1.5f);
    // The ratio is taken against the unscaled clip: 1.0 s of 4.0 s is 0.25. Using the length at
    // speed 1.5, about 2.67 s, would give 0.375.
    EXPECT_DOUBLE_EQ(media->GetRatio(0), 0.25);
    // The two lookups treat a bad index differently: a ratio becomes 0, while a beat lookup falls
    // back to a beat that exists. On an empty map the beat lookup returns one with time 0.
    EXPECT_EQ(media->GetRatio(1), 0.0);
    EXPECT_EQ(media->GetRatio(-1), 0.0);
    EXPECT_EQ(media->GetRhythmPoint(5).Time, 1000);
    EXPECT_EQ(media->GetRhythmPoint(-3).Time, 1000);
    media->SetRhythmPoints({});
    EXPECT_EQ(media->GetRhythmPoint(0).Time, 0);
    EXPECT_EQ(media->GetRatio(0), 0.0);
}

// --- Init, against the real catalogue: the guide song's beat map and audio from a test asset root ---

// A mono 16-bit WAV file of a tone; the audio loader reads it by content whatever its name.
std::string WavBytes(double seconds) {
    const int frames = static_cast<int>(seconds * kRate);
    std::string out;
    // Copies the number's bytes as they lie in memory. WAV fields are little-endian, so this
    // relies on a little-endian machine.
    auto put32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header plus 2 per sample. For
    // 2.0 s that is 36 + 32000 = 32036.
    put32(36 + frames * 2);
    out += "WAVEfmt ";
    // The format block is 16 bytes: PCM, one channel, the sample rate, bytes per second, 2 bytes
    // per frame and 16 bits per sample. Rate, byte rate and frame size must agree.
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(frames * 2);
    for (int i = 0; i < frames; ++i)
        put16(static_cast<uint16_t>(
            static_cast<int16_t>(8000 * std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate))));
    return out;
}

class MusicMediaInitTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The data path is global, so the old one is kept for TearDown and the tests write below
        // the temporary directory.
        m_savedDataPath = Engine::Paths::persistentDataPath();
        Engine::Paths::SetPersistentDataPath(tempDir() + "/data");
        m_root = tempDir() + "/songs";
        std::filesystem::create_directories(m_root + "/MusicJson");
        std::filesystem::create_directories(m_root + "/GLOBAL");
        // The root is added before Init runs, so the guide song's files written by a test can be
        // found there.
        Engine::AssetStore::AddRoot(m_root, true);
        DBManager::Init();
        Frames(1);
        Engine::GameObject* go = Engine::GameObject::Create("MusicMedia");
        source = go->AddComponent<Engine::AudioSource>();
        source->setPlayOnAwake(false);
        media = go->AddComponent<MusicMedia>();
        media->audioSource = source;
        media->SetHost(&host);
        // Ready starts true, so a false seen by a test must have come from the component during
        // the load.
        host.ready = true;
    }
    // The base fixture goes down first, while the asset root and data path are still in place, and
    // only then are both put back.
    void TearDown() override {
        StoreFixture::TearDown();
        Engine::AssetStore::RemoveRoot(m_root);
        Engine::Paths::SetPersistentDataPath(m_savedDataPath);
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the test goes on to Init.
    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream(m_root + "/" + relative, std::ios::binary) << bytes;
    }
    // The files must be written before this call. A failed ASSERT here leaves only this helper,
    // not the calling test.
    void InitGuide(float speed) {
        Music* guide = MusicManager::Instance()->GetMusicByID("Guide");
        ASSERT_NE(guide, nullptr);
        media->Init(
            *guide, [this] { ++completed; }, speed);
        // Gives the load ten frames to finish; completion is seen through the counter, which also
        // reveals a callback that runs twice.
        Frames(10);
    }

    FakeHost host;
    Engine::AudioSource* source = nullptr;
    MusicMedia* media = nullptr;
    int completed = 0;

private:
    std::string m_root;
    std::string m_savedDataPath;
};

TEST_F(MusicMediaInitTest, LoadsBeatMapThenAudioAndReportsReady) {
    Write("MusicJson/Guide.json",
          R"([{"time": 500, "pressKey": "light"}, {"time": "900", "pressKey": "startHigh"}])");
    Write("GLOBAL/Guide.mp3", WavBytes(2.0));
    InitGuide(1.05f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(host.ready);
    ASSERT_EQ(media->RhythmCount(), 2);
    EXPECT_EQ(media->GetRhythmPoint(1).Time, 900);
    EXPECT_EQ(media->GetRhythmPoint(1).PressKeyType(), PressKeyType::StartHigh);
    EXPECT_NEAR(media->OriginalMusicTime(), 2.0f, 1e-3f);
    EXPECT_NEAR(media->MusicTime(), 2.0f / 1.05f, 1e-3f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.05f);
    ASSERT_NE(media->music(), nullptr);
    EXPECT_EQ(media->music()->id, "Guide");
    // Init does not reset the clock; ReStart does.
    media->ReStart();
    EXPECT_EQ(media->PlayTime(), 0.0f);
}

TEST_F(MusicMediaInitTest, MalformedBeatMapStopsTheLoadWithTheFileAndRowLogged) {
    // Row 0 is valid and row 1 has a fractional time, which is rejected. The log counts rows from
    // 0, hence the row number 1 expected below.
    Write("MusicJson/Guide.json", R"([{"time": 500}, {"time": 7.5}])");
    Write("GLOBAL/Guide.mp3", WavBytes(1.0));
    // Three old beats are set first, so a count of 0 shows that neither they nor the valid first
    // row survive the failed load.
    media->SetRhythmPoints(Beats({1, 2, 3}));
    TestSupport::LogCapture log;
    InitGuide(1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(host.ready);
    EXPECT_EQ(media->RhythmCount(), 0);
    EXPECT_TRUE(log.Contains("MusicJson/Guide.json")) << "no line names the file";
    EXPECT_TRUE(log.Contains("第 1 行"));
    // A bad beat map is reported in the log only; the network error view is for missing audio, as
    // the next test shows.
    EXPECT_TRUE(host.errorViews.empty());
}

TEST_F(MusicMediaInitTest, MissingAudioOpensTheNetworkErrorViewAndNeverCompletes) {
    Write("MusicJson/Guide.json", R"([{"time": 500}])");
    InitGuide(1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(host.ready);
    EXPECT_EQ(host.errorViews, std::vector<int>{1});
    // The beat map is loaded before the audio, so its one beat is present even though the load did
    // not complete.
    EXPECT_EQ(media->RhythmCount(), 1);
}

}  // namespace
