/*
 * Checks how sound files become clips: from disk, from memory, on another thread, and as streams
 * when they are long. Most input is made on the spot: WriteTone encodes a sine with libsndfile,
 * ReadBytes fetches the file as bytes, and MeasuredFrequency recovers the pitch, so lossy formats
 * can be checked without comparing samples. Bad input must give a null clip and one error, either
 * logged or handed back through the error argument. The asynchronous test uses the engine fixture
 * because results arrive while frames run.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioStreamReader.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

struct Format {
    const char* label;
    const char* file;
    int sfFormat;
    int channels;
    int sampleRate;
    double seconds;
    double lengthTolerance;  // lossy encoders may pad
};

// Other tests pick rows by index, 0 for WAV and 1 for MP3, so the order matters.
const Format kFormats[] = {
    {"wav 16-bit stereo", "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 0.5, 1e-9},
    {"mp3 stereo", "tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 44100, 1.0, 0.06},
    {"ogg vorbis mono", "tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 48000, 0.75, 0.06},
};

constexpr double kToneHz = 440.0;
constexpr float kAmplitude = 0.5f;

// Owns a folder for the life of one test and deletes it with everything inside. The process id
// keeps parallel test runs apart, the counter keeps folders within one process apart.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        m_path = fs::temp_directory_path() /
                 ("tempodrive-audio-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(m_path);
    }
    ~TempFolder() {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    fs::path operator/(const std::string& name) const { return m_path / name; }

private:
    fs::path m_path;
};

// Writes a sine of kToneHz on every channel.
void WriteTone(const fs::path& path, const Format& f) {
    SF_INFO info{};
    info.samplerate = f.sampleRate;
    info.channels = f.channels;
    info.format = f.sfFormat;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // ASSERT in a helper leaves only the helper, so the calling test goes on and fails at its own
    // checks.
    ASSERT_NE(file, nullptr) << f.label << ": " << sf_strerror(nullptr);
    // Half a second at 44100 Hz is 22050 frames, or 44100 floats in stereo.
    const auto frames = static_cast<sf_count_t>(std::lround(f.seconds * f.sampleRate));
    std::vector<float> data(static_cast<size_t>(frames * f.channels));
    // Channels are interleaved: frame 3 of a stereo tone lies at indices 6 and 7.
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < f.channels; ++c)
            data[i * f.channels + c] =
                kAmplitude *
                static_cast<float>(std::sin(2.0 * std::numbers::pi * kToneHz * i / f.sampleRate));
    EXPECT_EQ(sf_writef_float(file, data.data(), frames), frames);
    sf_close(file);
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rising zero crossings per second of channel 0 over the middle half, which skips encoder ramps.
double MeasuredFrequency(const AudioClip& clip) {
    // The half-second WAV has 22050 frames, so the window runs from 5512 to 16537, 11025 frames or
    // 0.25 s. A 440 Hz tone rises through zero about 110 times there, and 110 * 44100 / 11025 =
    // 440. One crossing more or less shifts the result by 4 Hz, within the 2 % the test allows.
    const int from = clip.samples() / 4, to = clip.samples() * 3 / 4;
    int crossings = 0;
    for (int i = from + 1; i < to; ++i) {
        const float a = clip.sample(i - 1, 0), b = clip.sample(i, 0);
        // Only the second comparison includes zero, so a sample of exactly 0 on the way up counts
        // once, not twice.
        if (a < 0.0f && b >= 0.0f)
            ++crossings;
    }
    return crossings * static_cast<double>(clip.sampleRate()) / (to - from);
}

TEST(AudioClipTest, DecodesWavMp3AndOggFromFilesAndFromMemory) {
    TempFolder dir;
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.label);
        const fs::path path = dir / f.file;
        WriteTone(path, f);
        auto fromFile = AudioClip::LoadFromFile(path.string());
        auto bytes = ReadBytes(path);
        auto fromMemory = AudioClip::Decode(bytes, "tone");
        for (AudioClip* clip : {fromFile.get(), fromMemory.get()}) {
            ASSERT_NE(clip, nullptr);
            // LoadFromFile takes the name from the file without its suffix; Decode is given it.
            EXPECT_EQ(clip->name(), "tone");
            EXPECT_EQ(clip->channels(), f.channels);
            EXPECT_EQ(clip->sampleRate(), f.sampleRate);
            EXPECT_NEAR(clip->length(), f.seconds, f.lengthTolerance + 1e-6);
            // pcm() counts single samples, samples() counts frames across all channels.
            EXPECT_EQ(clip->pcm().size(), static_cast<size_t>(clip->samples()) * f.channels);
            EXPECT_NEAR(MeasuredFrequency(*clip), kToneHz, kToneHz * 0.02);
        }
    }
}

TEST(AudioClipTest, LosslessWavKeepsTheSamples) {
    TempFolder dir;
    const Format& wav = kFormats[0];
    WriteTone(dir / wav.file, wav);
    auto clip = AudioClip::LoadFromFile((dir / wav.file).string());
    ASSERT_NE(clip, nullptr);
    // Covers the first and last frame, where an offset or a short read would show.
    for (int i : {0, 1, 100, 12345, clip->samples() - 1}) {
        const float expected =
            kAmplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * kToneHz * i / wav.sampleRate));
        // One step of 16-bit audio is the most that rounding may cost.
        EXPECT_NEAR(clip->sample(i, 0), expected, 1.0f / 32767.0f) << "frame " << i;
        EXPECT_EQ(clip->sample(i, 0), clip->sample(i, 1));
    }
}

TEST(AudioClipTest, UnreadableInputGivesNullAndOneErrorLine) {
    TempFolder dir;
    const Format& wav = kFormats[0];
    WriteTone(dir / wav.file, wav);
    auto wavBytes = ReadBytes(dir / wav.file);
    const std::string text = "this is certainly not an audio file, just some words";
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
    };
    // The cut header stops at 20 bytes, short of the 44 that a plain WAV header takes; the zeros
    // are long enough but match no format.
    const Case cases[] = {
        {"empty", {}},
        {"text", std::vector<uint8_t>(text.begin(), text.end())},
        {"wav header cut short", std::vector<uint8_t>(wavBytes.begin(), wavBytes.begin() + 20)},
        {"zeros", std::vector<uint8_t>(4096, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Created anew for each case, so the counts below belong to that case alone.
        TestSupport::LogCapture log;
        EXPECT_EQ(AudioClip::Decode(c.bytes, "broken_song"), nullptr);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_EQ(log.Count("broken_song"), 1);

        std::string error;
        EXPECT_EQ(AudioClip::Decode(c.bytes, "quiet", &error), nullptr);
        EXPECT_FALSE(error.empty());
        // Still 1, from the first Decode: passing an error string moves the message there instead
        // of into the log.
        EXPECT_EQ(log.ErrorCount(), 1) << "an error given back is not logged as well";
    }

    TestSupport::LogCapture log;
    const std::string missing = (dir / "missing.mp3").string();
    EXPECT_EQ(AudioClip::LoadFromFile(missing), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains(missing));
}

class AudioClipAsyncTest : public TestSupport::EngineFixture {
protected:
    // Runs frames until done() or about five seconds of wall time: the decode runs on another thread.
    bool FramesUntil(const std::function<bool()>& done) {
        // At most 500 rounds of 10 ms. The sleep gives the decoding thread time, and done() is
        // asked once more at the end so that a result from the last round counts.
        for (int i = 0; i < 500 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
};

TEST_F(AudioClipAsyncTest, DecodeAsyncDeliversOnTheMainThreadInALaterFrame) {
    TempFolder dir;
    const Format& mp3 = kFormats[1];
    WriteTone(dir / mp3.file, mp3);
    auto bytes = ReadBytes(dir / mp3.file);
    const std::string garbage = "not audio at all, not even a little";

    // Compared inside the callback, which must not run on the decoding thread.
    const auto mainThread = std::this_thread::get_id();
    std::unique_ptr<AudioClip> good;
    bool goodArrived = false, badArrived = false, badWasNull = false;
    std::vector<std::string> order;
    TestSupport::LogCapture log;
    AudioClip::DecodeAsync(bytes, "song", [&](std::unique_ptr<AudioClip> clip) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        good = std::move(clip);
        goodArrived = true;
        order.push_back("song");
    });
    AudioClip::DecodeAsync(std::vector<uint8_t>(garbage.begin(), garbage.end()), "junk",
                           [&](std::unique_ptr<AudioClip> clip) {
                               badWasNull = clip == nullptr;
                               badArrived = true;
                               order.push_back("junk");
                           });
    // Neither frames nor waiting have happened yet, so a callback by now would have run inside
    // DecodeAsync.
    EXPECT_FALSE(goodArrived) << "never inside the call";
    ASSERT_TRUE(FramesUntil([&] { return goodArrived && badArrived; }));
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->name(), "song");
    EXPECT_NEAR(good->length(), mp3.seconds, mp3.lengthTolerance);
    EXPECT_TRUE(badWasNull);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("junk"));
    // Results arrive in the order of the requests, although the junk has far less to decode than
    // the song.
    EXPECT_EQ(order, (std::vector<std::string>{"song", "junk"}));
}

}  // namespace

namespace {

TEST(AudioClipTest, LongFilesStreamShortOnesDecodeWholeAndACutSongStillPlaysWithOneError) {
    const int rate = 44100;
    auto tone = [](double t) {
        return 0.4f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * t));
    };
    const int mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    // 14 seconds falls on the streamed side of the length limit, the 2 seconds below on the side
    // that is decoded whole.
    const auto song =
        TestSupport::AudioFiles::Encode(mp3, 2, rate, TestSupport::AudioFiles::Render(14.0, rate, 2, tone));
    const auto sound =
        TestSupport::AudioFiles::Encode(mp3, 2, rate, TestSupport::AudioFiles::Render(2.0, rate, 2, tone));

    TestSupport::LogCapture log;
    auto streamed = AudioClip::Decode(song, "song");
    ASSERT_NE(streamed, nullptr);
    EXPECT_TRUE(streamed->streamed());
    EXPECT_TRUE(streamed->pcm().empty()) << "a song keeps its encoded file, not 30 MB of samples";
    EXPECT_NEAR(streamed->length(), 14.0, 0.03);
    EXPECT_NE(streamed->OpenStream(), nullptr);

    auto whole = AudioClip::Decode(sound, "sound");
    ASSERT_NE(whole, nullptr);
    EXPECT_FALSE(whole->streamed());
    EXPECT_EQ(whole->pcm().size(), static_cast<size_t>(whole->samples()) * 2);
    // A whole clip has its samples in memory and offers no stream.
    EXPECT_EQ(whole->OpenStream(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);

    // A download cut at 60 %: the clip is what decodes, with one error line naming it.
    auto cut = AudioClip::Decode(std::vector<uint8_t>(song.begin(), song.begin() + song.size() * 6 / 10),
                                 "cut_song");
    ASSERT_NE(cut, nullptr);
    // 60 % of 14 s is 8.4 s; the reported length must follow what can be decoded, not the length
    // of the full song.
    EXPECT_NEAR(cut->length(), 14.0 * 0.6, 0.5);
    // The same log showed no errors after the two intact files, so this one comes from the cut
    // song.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.Count("cut_song"), 1);
}

}  // namespace
