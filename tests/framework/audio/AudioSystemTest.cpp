/*
 * Runs the audio system through simulated frames on real WAV files in a temporary asset root, and
 * judges its source pool by counting the AudioSource components on its object. A load finishes in
 * a later frame, so a test requests a clip, steps with Frames and only then relies on the cache.
 * One component on that object is the music channel, so component totals are one higher than the
 * pool's used plus idle counts. Volumes reach the system through a settings provider installed
 * with SetCurrent, which TearDown takes out again.
 */
#include "framework/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioSettingsProvider.h"
#include "framework/bind/BindValue.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using Engine::AudioClip;
using Engine::AudioSource;
using NimbusFramework::AudioSettingsProvider;
using NimbusFramework::AudioSystem;
using NimbusFramework::BindValue;
using NimbusFramework::OnValueChangeEvent;
namespace fs = std::filesystem;

namespace {

// A 16-bit mono PCM WAV file of a tone.
void WriteWav(const fs::path& path, double seconds) {
    const int rate = 22050;
    // The cast drops any fraction of a frame: 0.1 s at 22050 gives 2205 frames, so 4410 bytes of
    // samples.
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::vector<int16_t> pcm(frames);
    // An amplitude of 8000 stays well inside the int16_t range, so the cast cannot overflow.
    for (uint32_t i = 0; i < frames; ++i)
        pcm[i] = static_cast<int16_t>(8000 * std::sin(i * 0.05));
    // Both helpers copy the integer's bytes as they lie in memory, which gives the little-endian
    // fields RIFF needs on a little-endian host.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 36 remaining header bytes plus the
    // samples, so 2205 frames give 4446.
    u32(out, 36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, rate);
    // Bytes per second: one channel of two bytes per frame. The two fields after it, bytes per
    // frame and bits per sample, must change with it if the format does.
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, frames * 2);
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(frames * 2));
}

// The settings store's side of the seam, on real persisted values.
class TestSettings : public AudioSettingsProvider {
public:
    BindValue<float> music{"musicVolume", 1.0f};
    BindValue<float> sound{"soundVolume", 1.0f};
    float musicVolume() const override { return music.value(); }
    float soundVolume() const override { return sound.value(); }
    // Returned by reference, so that the audio system subscribes to the very list whose
    // listenerCount a test reads later.
    OnValueChangeEvent<float>& onMusicVolumeChange() override { return music.onValueChange(); }
    OnValueChangeEvent<float>& onSoundVolumeChange() override { return sound.onValueChange(); }
};

class AudioSystemTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        root = fs::path(tempDir()) / "assets";
        // Creates root along with sfx, so bgm.wav can be written straight into root below.
        fs::create_directories(root / "sfx");
        WriteWav(root / "sfx" / "sfx_click.wav", 0.1);
        WriteWav(root / "sfx" / "sfx_win.wav", 0.1);
        WriteWav(root / "bgm.wav", 1.0);
        Engine::AssetStore::AddRoot(root.string(), true);
    }
    // A test's settings object is a local of its body and is already destroyed here, so the
    // provider pointer is cleared before any other teardown can follow it.
    void TearDown() override {
        AudioSettingsProvider::SetCurrent(nullptr);
        GameFixture::TearDown();
        Engine::AssetStore::Instance().Reset();
        Engine::AssetStore::RemoveRoot(root.string());
    }
    // Sources on the audio system's object, the music channel included.
    static size_t SourceCount() {
        return AudioSystem::Instance()->gameObject()->GetComponents<AudioSource>().size();
    }
    // Counts sound effects only: a playing music channel adds 0, so background music does not
    // shift the number.
    static int Playing() {
        int n = 0;
        for (AudioSource* s : AudioSystem::Instance()->gameObject()->GetComponents<AudioSource>())
            n += s->isPlaying() && s != AudioSystem::Instance()->musicAudioSource() ? 1 : 0;
        return n;
    }
    fs::path root;
};

TEST_F(AudioSystemTest, SixSoundsInOneFrameTakeTheFiveSourcesAndOneMoreThenAllSixGoIdle) {
    AudioSystem* audio = AudioSystem::Instance();
    // Five idle sources stand ready from the start, and the music channel makes six components.
    EXPECT_EQ(audio->unusedCount(), 5);
    EXPECT_EQ(SourceCount(), 6u);
    // No callback is needed, since this only fills the cache. With the clip cached, the PlayAudio
    // calls below take their sources at once, without a frame in between.
    audio->GetAudioClip("sfx/sfx_click.wav", nullptr);
    Frames(1);
    ASSERT_NE(audio->CachedClip("sfx/sfx_click.wav"), nullptr);

    // Five calls empty the pool and the sixth adds a component: 6 + 1 = 7 with the music channel.
    for (int i = 0; i < 6; ++i)
        audio->PlayAudio("sfx/sfx_click.wav");
    EXPECT_EQ(audio->useingCount(), 6);
    EXPECT_EQ(audio->unusedCount(), 0);
    EXPECT_EQ(SourceCount(), 7u);
    EXPECT_EQ(Playing(), 6);

    Frames(12);  // 0.2 s: every 0.1 s sound has ended
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(audio->useingCount(), 0);
    // The extra source joins the idle ones instead of being destroyed, so the component total
    // stays at 7.
    EXPECT_EQ(audio->unusedCount(), 6);
    EXPECT_EQ(SourceCount(), 7u);
}

TEST_F(AudioSystemTest, TheIdlePoolKeepsAtMostTwentySources) {
    AudioSystem* audio = AudioSystem::Instance();
    audio->GetAudioClip("sfx/sfx_click.wav", nullptr);
    Frames(1);
    for (int i = 0; i < 25; ++i)
        audio->PlayAudio("sfx/sfx_click.wav");
    // 25 playing sources plus the music channel.
    EXPECT_EQ(SourceCount(), 26u);
    Frames(12);
    // Of the 25 sources coming back, 20 are kept and 5 are removed from the object, which leaves
    // 20 + 1 components.
    EXPECT_EQ(audio->unusedCount(), 20);
    EXPECT_EQ(SourceCount(), 21u);
}

TEST_F(AudioSystemTest, AMissingSoundLogsOncePerRequestAndPlaysNothing) {
    AudioSystem* audio = AudioSystem::Instance();
    TestSupport::LogCapture log;
    audio->PlayAudio("sfx/sfx_none.wav");
    audio->PlayAudio("sfx/sfx_none.wav");
    Frames(2);
    // A failed load is not remembered: the second request for the same address reports again, and
    // neither takes a source or leaves a cache entry.
    EXPECT_EQ(log.Count("音频不存在,请检查音频资源Path:sfx/sfx_none.wav"), 2);
    EXPECT_EQ(audio->useingCount(), 0);
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(audio->CachedClip("sfx/sfx_none.wav"), nullptr);
}

TEST_F(AudioSystemTest, OverlappingLoadsOfOneAddressKeepOneClipAndBothPlayIt) {
    AudioSystem* audio = AudioSystem::Instance();
    std::vector<AudioClip*> got;
    audio->GetAudioClip("sfx/sfx_win.wav", [&](AudioClip* c) { got.push_back(c); });
    audio->PlayAudio("sfx/sfx_win.wav");
    audio->PlayAudio("sfx/sfx_win.wav");
    EXPECT_EQ(audio->useingCount(), 0);  // the clip is still on its way
    Frames(1);
    AudioClip* clip = audio->CachedClip("sfx/sfx_win.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(got, std::vector<AudioClip*>{clip});
    // Three overlapping requests must leave a single reference. If each load kept its own, one
    // release in ClearCache would not bring loadedCount down to 0 below.
    EXPECT_EQ(Engine::AssetStore::Instance().RefCount(clip), 1);
    // Only the two PlayAudio calls take sources; GetAudioClip just hands the clip to its callback.
    EXPECT_EQ(audio->useingCount(), 2);
    for (AudioSource* s : audio->gameObject()->GetComponents<AudioSource>())
        if (s->isPlaying()) {
            EXPECT_EQ(s->clip(), clip);
        }

    audio->ClearCache();
    EXPECT_EQ(audio->CachedClip("sfx/sfx_win.wav"), nullptr);
    EXPECT_EQ(Engine::AssetStore::Instance().loadedCount(), 0u);
    // The sources are handed back in the frame after the clip is gone, not inside ClearCache.
    Frames(1);
    EXPECT_EQ(Playing(), 0);  // the sources lost their clip
    EXPECT_EQ(audio->unusedCount(), 5);
}

TEST_F(AudioSystemTest, VolumesComeFromTheSettingsAndApplyToTheNextSoundOrTrack) {
    TestSettings settings;
    settings.music.setValue(0.3f);
    settings.sound.setValue(0.6f);
    // Must be in place before the frame in which Start runs, because that is when the volumes are
    // first read.
    AudioSettingsProvider::SetCurrent(&settings);
    AudioSystem* audio = AudioSystem::Instance();
    Frames(1);  // Start reads the settings
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio->soundVolume(), 0.6f);

    audio->PlayBGM("bgm.wav", true);
    audio->PlayAudio("sfx/sfx_click.wav");
    Frames(1);
    AudioSource* music = audio->musicAudioSource();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    EXPECT_TRUE(music->loop());
    AudioSource* first = nullptr;
    for (AudioSource* s : audio->gameObject()->GetComponents<AudioSource>())
        if (s != music && s->isPlaying())
            first = s;
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->volume(), 0.6f);
    EXPECT_FALSE(first->loop());

    settings.sound.setValue(0.2f);
    settings.music.setValue(0.9f);
    EXPECT_FLOAT_EQ(first->volume(), 0.6f);  // already playing: unchanged
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    audio->PlayAudio("sfx/sfx_click.wav");
    for (AudioSource* s : audio->gameObject()->GetComponents<AudioSource>())
        if (s != music && s != first && s->isPlaying()) {
            EXPECT_FLOAT_EQ(s->volume(), 0.2f);
        }
    // This overload takes a clip that is already loaded, so the new track can be checked without
    // stepping a frame. It starts after the change to 0.9 and therefore uses it.
    audio->PlayBGM(audio->CachedClip("sfx/sfx_click.wav"), false);
    EXPECT_FLOAT_EQ(music->volume(), 0.9f);
    EXPECT_FALSE(music->loop());
    EXPECT_EQ(music->clip(), audio->CachedClip("sfx/sfx_click.wav"));

    // The audio system goes first; the settings stop calling it.
    Engine::Destroy(audio->gameObject());
    // The destruction is carried out by this frame, and must be, since the settings are locals
    // that go away when the test returns.
    Frames(1);
    EXPECT_EQ(settings.sound.onValueChange().listenerCount(), 0);
    EXPECT_EQ(settings.music.onValueChange().listenerCount(), 0);
}

TEST_F(AudioSystemTest, ADelayedSoundStartsAfterItsDelayInGameTime) {
    AudioSystem* audio = AudioSystem::Instance();
    audio->GetAudioClip("sfx/sfx_click.wav", nullptr);
    Frames(1);
    const double start = Engine::Time::time();
    audio->PlayAudio("sfx/sfx_click.wav", 0.25f);
    // With game time stopped, 30 frames of 1/60 s would be 0.5 s of real time, twice the delay, so
    // a countdown on unscaled time would show up here.
    Engine::Time::setTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(Playing(), 0);
    Engine::Time::setTimeScale(1.0f);
    // The checks at 0.23 and 0.27 bracket the delay by a little more than one frame on each side.
    // The 0.1 s sound is still running at the second check.
    while (Engine::Time::time() < start + 0.23)
        Frames(1);
    EXPECT_EQ(Playing(), 0);
    while (Engine::Time::time() < start + 0.27)
        Frames(1);
    EXPECT_EQ(Playing(), 1);
}

}  // namespace
