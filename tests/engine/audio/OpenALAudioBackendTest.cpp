#include "engine/audio/OpenALAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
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
        setenv("ALSOFT_DRIVERS", "null", 0);
        EngineFixture::SetUp();
        Frames(1);
        clip = Tone(0.3);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->setClip(clip.get());
    }
    void TearDown() override {
        AudioDevice::Shutdown();
        EngineFixture::TearDown();
    }
    // Runs frames with real time passing until done() or about three seconds.
    bool RealFramesUntil(const std::function<bool()>& done) {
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
    Frames(12);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f) << "the null backend keeps time";
    Frames(12);
    EXPECT_FALSE(source->isPlaying()) << "and ends the 0.3 s clip";
}

TEST_F(OpenALAudioBackendTest, PlaysAClipThroughTheDefaultOutputOrFallsBack) {
    TestSupport::LogCapture log;
    const AudioSystemBackend kind = AudioDevice::Init(false);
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
    EXPECT_GE(source->time(), 0.2f - 1e-4f);
    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(OpenALAudioBackendTest, SourcesCarryOnWhenTheBackendChanges) {
    auto song = std::make_unique<AudioClip>("song", std::vector<float>(22050 * 4, 0.0f), 1, 22050);
    source->setClip(song.get());
    source->setLoop(true);
    source->Play();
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
    const float at = source->time();
    EXPECT_GE(at, 0.5f - 1e-3f);
    Frames(6);
    EXPECT_NEAR(source->time(), at + 0.1f, 1e-3f);
}

}  // namespace
