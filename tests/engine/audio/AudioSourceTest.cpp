/*
 * Checks an audio source's playback clock, its state changes and its spectrum read-out with the
 * simulated clock driving the null backend. The fixture supplies a two-second 1 kHz clip and a
 * source that plays it; a test changes the source's state, steps whole frames with Frames, then
 * compares time() with frames divided by 60, times the pitch. Listener pause and volume are
 * static, so TearDown puts them back for the next test. The spectrum tests compare the loudest bin
 * with the frequency the tone has after pitch, and the final one holds a streamed MP3 against the
 * same frames decoded whole.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioStreamReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

constexpr int kRate = 44100;
// The length of one simulated frame: 30 of them make 0.5 s, 6 make 0.1 s.
constexpr double kFrame = 1.0 / 60.0;
// A tenth of a millisecond, about 4.4 samples at 44100 Hz. It absorbs float rounding but is far
// smaller than a frame of 1/60 s, so a clock that is one frame off still fails.
constexpr float kTol = 1e-4f;

// One sine per channel (frequencies in Hz), amplitude 0.5.
std::unique_ptr<AudioClip> Tone(std::vector<double> hz, double seconds, const char* name = "tone") {
    const int channels = static_cast<int>(hz.size());
    // Rounded because the product can land a hair below a whole number, where a plain cast would
    // drop a frame.
    const int frames = static_cast<int>(std::lround(seconds * kRate));
    std::vector<float> data(static_cast<size_t>(frames) * channels);
    // Samples are interleaved: channel c of frame i sits at i * channels + c, so the second
    // channel of stereo frame 10 is index 21.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[static_cast<size_t>(i) * channels + c] =
                0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz[c] * i / kRate));
    return std::make_unique<AudioClip>(name, std::move(data), channels, kRate);
}

class AudioSourceTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Spent here so that a later Frames(n) is worth n full sixtieths of a second; otherwise
        // the positions expected below would be one frame too high.
        Frames(1);  // a runtime's first frame has no duration
        clip = Tone({1000.0}, 2.0);
        source = NewSource();
    }
    void TearDown() override {
        AudioListener::setPause(false);
        AudioListener::setVolume(1.0f);
        EngineFixture::TearDown();
    }
    // A null argument means the fixture's clip, not "no clip": a test that wants a source without
    // one has to call setClip(nullptr) afterwards. The clip must be owned by the caller, since the
    // source is given a plain pointer.
    AudioSource* NewSource(AudioClip* c = nullptr) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->setClip(c ? c : clip.get());
        return s;
    }

    // Still alive while TearDown runs, because the fixture's members are destroyed after it.
    std::unique_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

// The position moves by frame time times pitch: 30 frames at pitch 1.5 give 0.75 s, or sample
// 33075. At pitch 1.05 the exact result is sample 23152.5, between two samples, which is why
// timeSamples() gets a tolerance of one.
TEST_F(AudioSourceTest, PlayingAdvancesTimeByFrameTimeTimesPitch) {
    ASSERT_EQ(AudioDevice::backendKind(), AudioSystemBackend::Null);
    for (float pitch : {1.0f, 1.05f, 1.5f, 0.5f}) {
        SCOPED_TRACE(pitch);
        AudioSource* s = NewSource();
        s->setPitch(pitch);
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        EXPECT_EQ(s->time(), 0.0f);
        Frames(30);
        EXPECT_NEAR(s->time(), 30 * kFrame * pitch, kTol);
        EXPECT_NEAR(s->timeSamples(), 30 * kFrame * pitch * kRate, 1.0);
        EXPECT_TRUE(s->isPlaying());
        s->Stop();
    }
}

// At a time scale of 0 the scaled frame time is zero, so the half second expected after 30 frames
// can come only from unscaled time.
TEST_F(AudioSourceTest, TimeScaleDoesNotSlowTheMusic) {
    Time::setTimeScale(0.0f);
    source->Play();
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, kTol);
}

// A frame's time passed before the frame began: a start inside frame N counts from frame N + 1, and a
// pause inside frame N still counts frame N.
TEST_F(AudioSourceTest, ChangesInsideAFrameTakeEffectFromTheNextFrame) {
    // Changes the source from within Update, once per frame. Counted in frames of song time, the
    // position after frames 1 to 5 is 0, 1, 2, 2, 3: frame 3 still counts although it pauses, and
    // frame 4 does not although it resumes.
    struct Script : Component {
        AudioSource* target = nullptr;
        int frame = 0;
        void Update() override {
            ++frame;
            if (frame == 1 || frame == 4)
                target->Play();
            if (frame == 3)
                target->Pause();
        }
    };
    // The target has to be set before the next frame, because the first Update already
    // dereferences it.
    GameObject::Create("Script")->AddComponent<Script>()->target = source;
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    Frames(2);  // frames 2 and 3
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 2 * kFrame, kTol);
    Frames(1);  // resumed inside frame 4
    EXPECT_NEAR(source->time(), 2 * kFrame, kTol);
    Frames(1);
    EXPECT_NEAR(source->time(), 3 * kFrame, kTol);
}

// Play acts by state: it resumes a paused source, restarts a playing one and starts a stopped one
// from zero. The position runs 0.5 s, held for 30 paused frames, then 0.75 s and 1.0 s, before the
// restart takes it back to 0.
TEST_F(AudioSourceTest, PauseHoldsUnPauseOrPlayResumesStopRewinds) {
    source->Play();
    Frames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, kTol);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(15);
    EXPECT_NEAR(source->time(), 0.75f, kTol);

    source->Pause();
    source->Play();  // resumes a paused source where it was
    Frames(15);
    EXPECT_NEAR(source->time(), 1.0f, kTol);

    source->Play();  // restarts a playing one
    EXPECT_EQ(source->time(), 0.0f);
    Frames(6);
    EXPECT_NEAR(source->time(), 0.1f, kTol);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    Frames(10);
    EXPECT_EQ(source->time(), 0.0f);
    // Pausing a stopped source must leave nothing behind that would hold up the Play after it;
    // three frames later the clock reads 0.05 s.
    source->Pause();  // nothing to pause
    source->Play();
    Frames(3);
    EXPECT_NEAR(source->time(), 3 * kFrame, kTol);
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAndLoopingClipWraps) {
    // This clip is destroyed when the test returns, while the sources using it still exist, so the
    // test relies on a source letting go of a destroyed clip.
    auto shortClip = Tone({440.0}, 0.5);
    AudioSource* once = NewSource(shortClip.get());
    AudioSource* looped = NewSource(shortClip.get());
    looped->setLoop(true);
    once->Play();
    looped->Play();
    // The clip lasts exactly 30 frames. Looking after 29 and after 31 avoids the boundary itself,
    // where rounding would decide whether it has ended.
    Frames(29);
    EXPECT_TRUE(once->isPlaying());
    Frames(2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0.0f);
    EXPECT_TRUE(looped->isPlaying());
    Frames(14);  // 45 frames: 0.75 s into a 0.5 s loop
    EXPECT_NEAR(looped->time(), 0.25f, kTol);
    EXPECT_TRUE(looped->isPlaying());

    once->Play();  // plays again from the start after the end
    Frames(6);
    EXPECT_NEAR(once->time(), 0.1f, kTol);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsThenStarts) {
    // The delay is real time and is not scaled by pitch: 0.25 s is 15 frames here, whereas a
    // scaled countdown would be over after 10 and the check at frame 14 would fail.
    source->setPitch(1.5f);
    source->PlayDelayed(0.25f);
    EXPECT_TRUE(source->isPlaying()) << "a waiting source counts as playing";
    Frames(14);
    EXPECT_EQ(source->time(), 0.0f);
    Frames(1 + 30);  // starts at 0.25 s, then half a second at pitch 1.5
    EXPECT_NEAR(source->time(), 0.75f, kTol);

    // A pause holds the countdown; Stop cancels it.
    source->Stop();
    source->setPitch(1.0f);
    source->PlayDelayed(0.5f);
    // Half of the 30-frame delay runs before the pause. The 60 paused frames must not count, so
    // after UnPause 15 more frames finish the delay and 6 frames of sound give 0.1 s.
    Frames(15);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(60);
    source->UnPause();
    Frames(15 + 6);
    EXPECT_NEAR(source->time(), 0.1f, kTol);
    source->Stop();
    source->PlayDelayed(0.1f);
    source->Stop();
    // Well past the 6 frames of the cancelled delay, so a countdown that survived Stop would show
    // up as a playing source.
    Frames(20);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, TimeIsSettableAndClampedAndANewClipStops) {
    // Setting the time of a stopped source is remembered as the start position: Play goes on from
    // 0.4 s, and 6 frames later the clock reads 0.5 s.
    source->setTime(0.4f);
    EXPECT_NEAR(source->time(), 0.4f, kTol);
    source->Play();
    Frames(6);
    EXPECT_NEAR(source->time(), 0.5f, kTol);
    source->setTime(1.5f);
    Frames(6);
    EXPECT_NEAR(source->time(), 1.6f, kTol);
    source->setTimeSamples(kRate / 4);
    EXPECT_EQ(source->timeSamples(), kRate / 4);
    // Beyond the end, the position is clamped to strictly less than the length, and below zero it
    // is clamped to 0.
    source->setTime(100.0f);
    EXPECT_LT(source->time(), clip->length());
    source->setTime(-3.0f);
    EXPECT_EQ(source->time(), 0.0f);

    auto other = Tone({220.0}, 1.0);
    source->setClip(other.get());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

// A listener pause differs from a source's own Pause: the held source still reports isPlaying().
// It also freezes a countdown, so of the 12 frames after the release the delayed source spends 6
// on its 0.1 s wait and 6 on sound.
TEST_F(AudioSourceTest, ListenerPauseHoldsAllButSourcesThatIgnoreIt) {
    AudioSource* ui = NewSource();
    ui->setIgnoreListenerPause(true);
    source->Play();
    ui->Play();
    AudioSource* delayed = NewSource();
    delayed->PlayDelayed(0.1f);
    AudioListener::setPause(true);
    Frames(30);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(delayed->time(), 0.0f);
    EXPECT_NEAR(ui->time(), 0.5f, kTol);
    EXPECT_TRUE(source->isPlaying());
    AudioListener::setPause(false);
    Frames(12);
    EXPECT_NEAR(source->time(), 12 * kFrame, kTol);
    EXPECT_NEAR(delayed->time(), 6 * kFrame, kTol);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndFollowPauseAndStop) {
    auto blip = Tone({2000.0}, 0.2, "blip");
    AudioSource* sfx = NewSource(nullptr);
    // Needed because NewSource puts in the fixture's clip when given null; with no clip of its
    // own, isPlaying() here reflects the one-shots alone.
    sfx->setClip(nullptr);
    sfx->PlayOneShot(blip.get(), 0.5f);
    sfx->PlayOneShot(blip.get());
    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_EQ(sfx->time(), 0.0f) << "time belongs to the source's own clip";
    sfx->Pause();
    EXPECT_FALSE(sfx->isPlaying());
    // More than twice the blip's 12 frames, so one-shots that ignored the pause would be over by
    // now. After UnPause they are still heard at frame 11 and gone by frame 13.
    Frames(30);
    sfx->UnPause();
    Frames(11);
    EXPECT_TRUE(sfx->isPlaying());
    Frames(2);
    EXPECT_FALSE(sfx->isPlaying());

    sfx->PlayOneShot(blip.get());
    sfx->Stop();
    EXPECT_FALSE(sfx->isPlaying());

    TestSupport::LogCapture log;
    sfx->PlayOneShot(nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AudioSourceTest, DestroyingTheClipStopsTheSource) {
    source->Play();
    // The same clip also runs as a one-shot, so destroying it has to end both uses before
    // isPlaying() can turn false.
    source->PlayOneShot(clip.get());
    Frames(5);
    clip.reset();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(source->time(), 0.0f);
    Frames(5);
    source->Play();  // no clip: nothing happens
    EXPECT_FALSE(source->isPlaying());
}

// Deactivating the object stops the source rather than pausing it: on reactivation playOnAwake
// starts it from 0, not from the 10 frames already played. While inactive, Play is refused with
// one log line.
TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    source->Play();
    Frames(10);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    {
        TestSupport::LogCapture log;
        source->Play();
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(log.lines().size(), 1u);
    }
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake is on by default";
    EXPECT_EQ(source->time(), 0.0f);

    source->Stop();
    source->setPlayOnAwake(false);
    // Toggles the component instead of its object; with playOnAwake off, enabling must not start
    // playback.
    source->setEnabled(false);
    source->setEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SourcesKeepTimeAfterTheRuntimeIsReplaced) {
    auto keep = Tone({440.0}, 1.0);
    Runtime::Reset(std::make_unique<SimulatedClock>(1.0 / 60.0));
    // The new runtime has a first frame without duration too. The fixture's source was made under
    // the replaced runtime, so the test creates its own.
    Frames(1);
    AudioSource* s = NewSource(keep.get());
    s->Play();
    Frames(30);
    EXPECT_NEAR(s->time(), 0.5f, kTol);
}

// Returns the first of equal maxima. The vector must not be empty, since callers index it with the
// result.
int PeakBin(const std::vector<float>& bins) {
    return static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
}

TEST_F(AudioSourceTest, SpectrumPeaksAtTheToneBinAndMovesWithPitch) {
    auto stereo = Tone({1000.0, 3000.0}, 2.0);
    // The expected hz is the channel's tone after pitch: 3000 Hz at pitch 1.05 is read as 3150 Hz.
    struct Case {
        int size;
        int channel;
        float pitch;
        FFTWindow window;
        double hz;
    };
    const Case cases[] = {
        {1024, 0, 1.0f, FFTWindow::Blackman, 1000.0},    {1024, 1, 1.0f, FFTWindow::Blackman, 3000.0},
        {64, 0, 1.0f, FFTWindow::Blackman, 1000.0},      {8192, 0, 1.0f, FFTWindow::BlackmanHarris, 1000.0},
        {512, 0, 1.5f, FFTWindow::Blackman, 1500.0},     {2048, 1, 1.05f, FFTWindow::Hanning, 3150.0},
        {1024, 0, 1.0f, FFTWindow::Rectangular, 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "size " << c.size << " channel " << c.channel << " pitch " << c.pitch);
        AudioSource* s = NewSource(stereo.get());
        s->setPitch(c.pitch);
        s->Play();
        Frames(20);
        // Filled with -1 so that a call that writes nothing leaves a peak below 0.12 and fails.
        std::vector<float> bins(c.size, -1.0f);
        s->GetSpectrumData(bins.data(), c.size, c.channel, c.window);
        // The bins divide 0 Hz to half the sample rate evenly. With 1024 bins each is about 21.5
        // Hz wide, so 1000 Hz falls at 46.4 and a peak in bin 46 or 47 passes.
        const double binHz = static_cast<double>(kRate) / (2.0 * c.size);
        EXPECT_LE(std::abs(PeakBin(bins) - c.hz / binHz), 1.0);
        // A sine of amplitude 0.5 reads about a quarter at its bin (less when it falls between bins).
        EXPECT_GT(bins[PeakBin(bins)], 0.12f);
        EXPECT_LT(bins[PeakBin(bins)], 0.26f);
        // Outside 8 bins around the peak, the level must stay under 1 % of it. A rectangular
        // window leaks much further, and with 64 bins those 8 would cover a large part of the
        // spectrum, so such cases are left out.
        if (c.window == FFTWindow::Blackman && c.size >= 512) {
            const int peak = PeakBin(bins);
            for (int k = 0; k < c.size; ++k) {
                if (std::abs(k - peak) > 8) {
                    ASSERT_LT(bins[k], bins[peak] * 0.01f) << "leak at bin " << k;
                }
            }
        }
        s->Stop();
    }
}

TEST_F(AudioSourceTest, SpectrumFollowsVolumeAndIsSilentWhenNothingPlays) {
    std::vector<float> full(256), half(256), bins(256, 1.0f);
    source->Play();
    Frames(10);
    source->GetSpectrumData(full.data(), 256, 0, FFTWindow::Blackman);
    source->setVolume(0.5f);
    // No frame passes between the two reads, so they see the same stretch of sound and differ by
    // volume alone.
    source->GetSpectrumData(half.data(), 256, 0, FFTWindow::Blackman);
    const int peak = PeakBin(full);
    EXPECT_NEAR(half[peak], full[peak] * 0.5f, 1e-5f);

    auto silent = [&] { return std::all_of(bins.begin(), bins.end(), [](float v) { return v == 0.0f; }); };
    source->setMute(true);
    source->GetSpectrumData(bins.data(), 256, 0, FFTWindow::Blackman);
    EXPECT_TRUE(silent());
    source->setMute(false);
    source->Pause();
    // The previous read left zeros behind; without refilling, a call that wrote nothing would pass
    // as silence.
    std::fill(bins.begin(), bins.end(), 1.0f);
    source->GetSpectrumData(bins.data(), 256, 0, FFTWindow::Blackman);
    EXPECT_TRUE(silent());
    source->Stop();
    std::fill(bins.begin(), bins.end(), 1.0f);
    source->GetSpectrumData(bins.data(), 256, 0, FFTWindow::Blackman);
    EXPECT_TRUE(silent());

    // Playing again, so that the zeros expected below come from the refused arguments and not from
    // a stopped source. 100 is no power of two, 32 and 16384 lie outside the 64 to 8192 used
    // above, and channel 1 does not exist in a mono clip.
    source->Play();
    Frames(2);
    for (auto [size, channel] :
         {std::pair{100, 0}, std::pair{32, 0}, std::pair{16384, 0}, std::pair{256, 1}}) {
        SCOPED_TRACE(testing::Message() << "size " << size << " channel " << channel);
        TestSupport::LogCapture log;
        std::vector<float> out(size, 1.0f);
        source->GetSpectrumData(out.data(), size, channel, FFTWindow::Blackman);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
    }
}

}  // namespace

namespace {

TEST_F(AudioSourceTest, TheSpectrumOfAStreamedSongIsReadWhereItPlaysAndMatchesTheDecodedOne) {
    // 1 kHz for six seconds, then 3 kHz: the bins tell where the decoder read.
    const int rate = 44100;
    auto signal = [](double t) {
        return 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * (t < 6.0 ? 1000.0 : 3000.0) * t));
    };
    auto bytes = TestSupport::AudioFiles::Encode(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, rate,
                                                 TestSupport::AudioFiles::Render(12.0, rate, 1, signal));
    auto song = AudioClip::Decode(bytes, "song");
    // Unless the clip is streamed, both sources would read from decoded samples and the comparison
    // would prove nothing.
    ASSERT_TRUE(song && song->streamed());
    // The same frames decoded whole, for the spectrum the source reads from a clip's own samples.
    auto reader = song->OpenStream();
    // Sized by the announced frame count, then cut to what Read delivered. Frames equal samples
    // here only because the song is mono.
    std::vector<int16_t> pcm(static_cast<size_t>(reader->frames()));
    pcm.resize(static_cast<size_t>(reader->Read(pcm.data(), static_cast<int>(pcm.size()))));
    AudioClip decoded("decoded", std::move(pcm), 1, rate);

    AudioSource* streamed = NewSource(song.get());
    AudioSource* whole = NewSource(&decoded);
    for (AudioSource* s : {streamed, whole}) {
        s->setPitch(1.25f);
        s->Play();
    }
    struct Case {
        float seconds;  // set before the read; < 0 plays on
        double hz;
    };
    // Plays on from the start, then jumps forward, back and forward again across the change at 6
    // s. Ten frames at pitch 1.25 add about 0.21 s, so even the read after 11.5 s stays inside the
    // 12 s song.
    const Case cases[] = {{-1.0f, 1250.0}, {8.0f, 3750.0}, {2.0f, 1250.0}, {11.5f, 3750.0}};
    const int size = 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        for (AudioSource* s : {streamed, whole})
            if (c.seconds >= 0.0f)
                s->setTime(c.seconds);
        Frames(10);
        std::vector<float> a(size), b(size);
        streamed->GetSpectrumData(a.data(), size, 0, FFTWindow::Blackman);
        whole->GetSpectrumData(b.data(), size, 0, FFTWindow::Blackman);
        EXPECT_LE(std::abs(PeakBin(a) - c.hz / (rate / (2.0 * size))), 1.0);
        for (int k = 0; k < size; ++k)
            ASSERT_NEAR(a[k], b[k], 1e-5f) << "bin " << k;
    }
}

}  // namespace
