/*
 * Runs audio sources against the real OpenAL backend, and checks the fall-back to the null backend
 * when no output opens. The device moves in real time while the engine moves by frames, so the
 * tests sleep and step together through RealFramesUntil and mostly compare positions with generous
 * limits. Driver choices go into environment variables, which must be set before
 * AudioDevice::Init, and Shutdown closes the device before the engine is torn down. The second
 * fixture has OpenAL write its output to a wave file; two of its tests shut the device down first
 * and then measure the recorded samples.
 */
#include "engine/audio/OpenALAudioBackend.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

std::unique_ptr<AudioClip> Tone(double seconds) {
    const int rate = 22050;
    std::vector<float> data(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = 0.3f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 660.0 * i / rate));
    return std::make_unique<AudioClip>("beep", std::move(data), 1, rate);
}

// Machines without a sound card (CI) still run the real OpenAL path through its silent output driver;
// a driver chosen by whoever runs the tests is left alone.
class OpenALAudioBackendTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        // The final 0 keeps a value that is already set. This has to come before the first Init,
        // when the library looks for its drivers.
        setenv("ALSOFT_DRIVERS", "null", 0);
        EngineFixture::SetUp();
        Frames(1);
        clip = Tone(0.3);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->setClip(clip.get());
    }
    void TearDown() override {
        // The device is static and would otherwise stay open into the next test. It is closed
        // while the clip and the engine still exist.
        AudioDevice::Shutdown();
        EngineFixture::TearDown();
    }
    // Runs frames with real time passing until done() or about three seconds.
    bool RealFramesUntil(const std::function<bool()>& done) {
        // At most 300 rounds of 10 ms. The condition is evaluated once more for the return value,
        // so it must bear being called again after it has come true.
        for (int i = 0; i < 300 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frames(1);
        }
        return done();
    }

    std::unique_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

TEST_F(OpenALAudioBackendTest, AnOutputThatCannotOpenFallsBackToTheNullBackendWithOneLine) {
    TestSupport::LogCapture log;
    EXPECT_EQ(AudioDevice::Init(false, "TempoDrive test: no such output"), AudioSystemBackend::Null);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Count("Sound output unavailable"), 1);
    EXPECT_STREQ(AudioDevice::backend().name(), "null");
    source->Play();
    // 12 frames are 0.2 s of the 0.3 s clip; the 12 after them reach 0.4 s, past its end.
    Frames(12);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f) << "the null backend keeps time";
    Frames(12);
    EXPECT_FALSE(source->isPlaying()) << "and ends the 0.3 s clip";
}

TEST_F(OpenALAudioBackendTest, PlaysAClipThroughTheDefaultOutputOrFallsBack) {
    TestSupport::LogCapture log;
    const AudioSystemBackend kind = AudioDevice::Init(false);
    // A machine without any output is a valid outcome, but it must have logged its one line before
    // the test is skipped.
    if (kind == AudioSystemBackend::Null) {
        EXPECT_EQ(log.Count("Sound output unavailable"), 1);
        GTEST_SKIP() << "no sound output on this machine, even OpenAL's silent one";
    }
    ASSERT_EQ(kind, AudioSystemBackend::OpenAL);
    EXPECT_STREQ(AudioDevice::backend().name(), "OpenAL");
    EXPECT_EQ(log.ErrorCount(), 0);

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_TRUE(RealFramesUntil([&] { return source->time() >= 0.1f; })) << "the device position moves";
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    const float held = source->time();
    // Real time and a frame both pass here, so either a device still running or a clock still
    // counting would move the position.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), held);
    source->UnPause();
    ASSERT_TRUE(RealFramesUntil([&] { return !source->isPlaying(); })) << "the clip ends";
    EXPECT_EQ(source->time(), 0.0f);

    // Seeking a stopped source starts it there.
    source->setTime(0.2f);
    source->Play();
    Frames(1);
    // Only a lower limit, since the device may already have played a little; the small slack is
    // for rounding.
    EXPECT_GE(source->time(), 0.2f - 1e-4f);
    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(OpenALAudioBackendTest, SourcesCarryOnWhenTheBackendChanges) {
    // Four seconds of silence on a loop: long enough that the source neither ends nor wraps while
    // the device opens.
    auto song = std::make_unique<AudioClip>("song", std::vector<float>(22050 * 4, 0.0f), 1, 22050);
    source->setClip(song.get());
    source->setLoop(true);
    source->Play();
    // These frames run on the null backend, so the source already stands at 0.5 s when Init
    // replaces it. The position must carry over; the limit of 2 s leaves time for opening the
    // device.
    Frames(30);
    ASSERT_NEAR(source->time(), 0.5f, 1e-3f);
    if (AudioDevice::Init(false) != AudioSystemBackend::OpenAL)
        GTEST_SKIP() << "no sound output on this machine";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GE(source->time(), 0.5f - 1e-3f);
    EXPECT_LT(source->time(), 2.0f);
    AudioDevice::Shutdown();
    EXPECT_EQ(AudioDevice::backendKind(), AudioSystemBackend::Null);
    EXPECT_TRUE(source->isPlaying());
    // Read once after the second change of backend. From here the null clock counts again, so six
    // frames must add exactly 0.1 s, within rounding.
    const float at = source->time();
    EXPECT_GE(at, 0.5f - 1e-3f);
    Frames(6);
    EXPECT_NEAR(source->time(), at + 0.1f, 1e-3f);
}

}  // namespace

namespace {

// A song long enough to be streamed.
std::unique_ptr<AudioClip> StreamedSong(
    double seconds, int rate = 44100, std::function<float(double)> signal = [](double) { return 0.0f; }) {
    auto bytes = TestSupport::AudioFiles::Encode(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, rate,
                                                 TestSupport::AudioFiles::Render(seconds, rate, 2, signal));
    auto clip = AudioClip::Decode(bytes, "streamed_song");
    // An ASSERT cannot be used in a function that returns a value, so callers check for null
    // themselves before using the clip.
    EXPECT_TRUE(clip && clip->streamed());
    return clip;
}

TEST_F(OpenALAudioBackendTest, StreamsASongThroughItsBufferQueueAcrossPausesSeeksAndAStall) {
    auto song = StreamedSong(12.0);
    ASSERT_NE(song, nullptr);
    if (AudioDevice::Init(false) != AudioSystemBackend::OpenAL)
        GTEST_SKIP() << "no sound output on this machine";
    // Starts after Init, so the error count at the end covers streaming alone and not the opening
    // of the device.
    TestSupport::LogCapture log;
    source->setClip(song.get());
    source->setPitch(1.5f);
    source->Play();
    ASSERT_TRUE(RealFramesUntil([&] { return source->time() >= 0.3f; })) << "the stream plays";
    source->Pause();
    const float held = source->time();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), held);
    source->UnPause();

    // The main thread stalls for longer than the queue lasts at this pitch: the worker keeps it fed.
    const float before = source->time();
    // A stall of 1.2 s at pitch 1.5 is 1.8 s of song. The check asks for more than 1.55 s, which a
    // stream that ran dry during the sleep would miss.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    Frames(1);
    EXPECT_GT(source->time() - before, 1.2f * 1.5f - 0.25f);
    EXPECT_TRUE(source->isPlaying());

    // Leaves one second of song, about 0.67 s at this pitch, which fits easily into the three
    // seconds RealFramesUntil waits.
    source->setTime(11.0f);
    Frames(1);
    EXPECT_NEAR(source->time(), 11.0f, 0.1f);
    ASSERT_TRUE(RealFramesUntil([&] { return !source->isPlaying(); })) << "and ends with the song";
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace

namespace {

// OpenAL's wave writer records what is played; a test of it runs in its own process (ctest runs each
// test alone), since the library reads its configuration once.
class OpenALWaveTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from writing into each
        // other's recording.
        dir = std::filesystem::temp_directory_path() / ("tempodrive-wave-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        wav = dir / "out.wav";
        const auto conf = dir / "alsoft.conf";
        // The stream is a temporary, closed at the end of this statement, so the configuration is
        // complete on disk before OpenAL reads it.
        std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << wav.string() << "\n";
        // Unlike in the fixture above, the 1 replaces values already set: these tests need the
        // wave writer and no other driver.
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        EngineFixture::SetUp();
        Frames(1);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        AudioDevice::Shutdown();
        EngineFixture::TearDown();
        std::error_code ec;
        // With an error code, a failed removal does not throw out of TearDown.
        std::filesystem::remove_all(dir, ec);
    }
    bool OpenWaveWriter() {
        // The backend kind alone does not show that the wave writer is in use; the existing file
        // does.
        return AudioDevice::Init(false) == AudioSystemBackend::OpenAL && std::filesystem::exists(wav);
    }
    // What the wave writer recorded, interleaved, full scale 1.
    bool ReadRecording(SF_INFO& info, std::vector<float>& out) const {
        SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
        if (!file)
            return false;
        out.resize(static_cast<size_t>(info.frames * info.channels));
        sf_readf_float(file, out.data(), info.frames);
        sf_close(file);
        return true;
    }
    // The same stepping as in the fixture above, with a default limit of about five seconds.
    bool RealFramesUntil(const std::function<bool()>& done, int limit = 500) {
        for (int i = 0; i < limit && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frames(1);
        }
        return done();
    }

    std::filesystem::path dir, wav;
    AudioSource* source = nullptr;
};

TEST_F(OpenALWaveTest, SoundsMixedIntoAStreamSoundAtTheirExactSample) {
    auto song = StreamedSong(12.0);
    ASSERT_NE(song, nullptr);
    // A pulse of four samples followed by silence. The song is silent as well, so anything above
    // 0.3 in the recording comes from the pulse.
    std::vector<float> pulse(200, 0.0f);
    std::fill(pulse.begin(), pulse.begin() + 4, 0.8f);
    AudioClip click("click", pulse, 1, 44100);
    if (!OpenWaveWriter())
        GTEST_SKIP() << "OpenAL's wave writer is not available";
    const float pitch = 1.25f;
    source->setClip(song.get());
    source->setPitch(pitch);
    source->Play();
    ASSERT_TRUE(RealFramesUntil([&] { return source->time() >= 0.5f; }));
    // The first lands in a chunk already queued, the second in one not decoded yet.
    const double first = source->time() + 0.3, second = first + 0.6;
    ASSERT_TRUE(source->MixAt(&click, first, 1.0f));
    ASSERT_TRUE(source->MixAt(&click, second, 1.0f));
    ASSERT_TRUE(RealFramesUntil([&] { return source->time() >= second + 0.3; }));
    AudioDevice::Shutdown();

    SF_INFO info{};
    std::vector<float> out;
    ASSERT_TRUE(ReadRecording(info, out));
    // Holds the first loud frame of each pulse, judged by the first channel. Loud frames within
    // 2000 of the last onset belong to the same pulse and are not counted again.
    std::vector<int64_t> onsets;
    for (int64_t i = 0; i < info.frames; ++i)
        if (std::fabs(out[static_cast<size_t>(i * info.channels)]) > 0.3f &&
            (onsets.empty() || i - onsets.back() > 2000))
            onsets.push_back(i);
    ASSERT_EQ(onsets.size(), 2u);
    // 0.6 s of the song at 1.25 times its speed, in output frames.
    const double expected = (second - first) / pitch * info.samplerate;
    // Compares the distance between the pulses, because the recording has no known relation to
    // song time at its start. In an output of 48000 Hz, for example, 0.6 / 1.25 = 0.48 s would be
    // 23040 frames.
    EXPECT_NEAR(static_cast<double>(onsets[1] - onsets[0]), expected, 2.0);
}

TEST_F(OpenALWaveTest, ALoudSongWithSoundsMixedInIsLimitedBelowFullScale) {
    // Music peaking at -1 dBFS and a sound of 0.63 over it: the plain sum would reach 1.5.
    auto song = StreamedSong(12.0, 44100, [](double t) {
        return 0.89f * static_cast<float>(std::sin(2 * std::numbers::pi * 220 * t));
    });
    ASSERT_NE(song, nullptr);
    std::vector<float> tone(static_cast<size_t>(0.3 * 44100));
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.63f * static_cast<float>(std::sin(2 * std::numbers::pi * 880 * i / 44100.0));
    AudioClip sound("sound", tone, 1, 44100);
    if (!OpenWaveWriter())
        GTEST_SKIP() << "OpenAL's wave writer is not available";
    source->setClip(song.get());
    source->Play();
    ASSERT_TRUE(RealFramesUntil([&] { return source->time() >= 0.5f; }));
    // Into queued chunks, and one into a chunk not decoded yet.
    const double now = source->time();
    // Each sound lasts 0.3 s, so these three do not overlap and each meets the music alone. The
    // wait until now + 2.2 lets the last one, over at now + 1.9, reach the file.
    for (double at : {now + 0.3, now + 0.7, now + 1.6})
        ASSERT_TRUE(source->MixAt(&sound, at, 1.0f));
    ASSERT_TRUE(RealFramesUntil([&] { return source->time() >= now + 2.2; }));
    AudioDevice::Shutdown();

    SF_INFO info{};
    std::vector<float> out;
    ASSERT_TRUE(ReadRecording(info, out));
    // The song alone peaks at about 0.89, so samples above 0.93 show that the sounds were mixed
    // in. None may reach 16-bit full scale, which separates limiting from clipping.
    int full = 0, loud = 0;
    for (float s : out) {
        full += std::fabs(s) >= 32767.0f / 32768.0f;
        loud += std::fabs(s) > 0.93f;
    }
    EXPECT_EQ(full, 0);
    EXPECT_GT(loud, 3 * 100) << "the sounds are there, up to the limiter's ceiling";
}

TEST_F(OpenALWaveTest, ALostOutputMovesToTheNextOneThenPlaysOnSilentlyWithOneLineEach) {
    // Long enough not to end during the two waits of up to about five seconds each.
    auto song = StreamedSong(30.0);
    ASSERT_NE(song, nullptr);
    // Writes past a size fail as a full disk would: the wave writer then reports itself disconnected.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process; ignored, it lets the write return an error that the
    // wave writer can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again.
    small.rlim_cur = 400 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    // Both settings apply to the whole process. Undoing them in a destructor covers the early
    // returns of GTEST_SKIP and the ASSERT macros too.
    struct Restore {
        rlimit limit;
        ~Restore() {
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_DFL);
        }
    } restore{old};
    if (!OpenWaveWriter())
        GTEST_SKIP() << "OpenAL's wave writer is not available";
    TestSupport::LogCapture log;
    source->setClip(song.get());
    source->Play();
    float last = 0.0f, largestStep = 0.0f;
    // Called on each poll, it keeps the largest change between two readings. The absolute value
    // catches a fall back to the start as well as a leap ahead.
    auto track = [&] {
        const float now = source->time();
        largestStep = std::max(largestStep, std::fabs(now - last));
        last = now;
    };
    ASSERT_TRUE(RealFramesUntil([&] {
        track();
        return log.Count("was lost") >= 1;
    })) << "the full file disconnects the output";
    EXPECT_EQ(log.Count("playing on"), 1) << "the default output opens again (a fresh file)";
    EXPECT_EQ(AudioDevice::backendKind(), AudioSystemBackend::OpenAL);
    EXPECT_TRUE(source->isPlaying());

    // The new file fills up too, soon after: no third try, the song goes on silently.
    ASSERT_TRUE(RealFramesUntil([&] {
        track();
        return log.Count("was lost") >= 2;
    }));
    EXPECT_EQ(log.Count("playing silently"), 1);
    EXPECT_EQ(AudioDevice::backendKind(), AudioSystemBackend::Null);
    EXPECT_TRUE(source->isPlaying());
    // On the null backend a frame adds 1/60 s, well under the 0.15 s limit, so these steps also
    // show that the clock goes on evenly after the last change.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        track();
    }
    EXPECT_EQ(log.Count("was lost"), 2);
    EXPECT_LT(largestStep, 0.15f) << "no jump at either change";
    EXPECT_GT(source->time(), 1.0f);
}

}  // namespace
