/*
 * Checks that, with the audio module installed, the asset store loads sound files as clips by
 * address and owns them. The fixture creates a temporary folder, adds it as the front root and
 * then installs the module; each test writes its own files there before loading them.
 */
#include "engine/audio/AudioModule.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class AudioModuleTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = fs::temp_directory_path() / ("tempodrive-audio-assets-" + std::to_string(getpid()));
        fs::create_directories(root / "sfx");
        AssetStore::AddRoot(root.string(), true);
        AudioModule::Install();
    }
    void TearDown() override {
        // Assets go first, then the root, and the folder is deleted last, so the store never lists
        // a root that has vanished.
        AssetStore::Instance().Reset();
        AssetStore::RemoveRoot(root.string());
        EngineFixture::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Writes silent mono audio at 22050 Hz; 11025 frames last 0.5 s.
    void WriteWav(const std::string& relative, int frames) {
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open((root / relative).c_str(), SFM_WRITE, &info);
        ASSERT_NE(f, nullptr);
        std::vector<float> silence(static_cast<size_t>(frames), 0.0f);
        sf_writef_float(f, silence.data(), frames);
        sf_close(f);
    }

    fs::path root;
};

TEST_F(AudioModuleTest, AudioFilesLoadAsClipsByAddress) {
    WriteWav("sfx/sfx_click.wav", 11025);
    AudioClip* arrived = nullptr;
    bool done = false;
    AssetStore::Instance().LoadAssetAsync<AudioClip>("sfx/sfx_click.wav", [&](AudioClip* c) {
        arrived = c;
        done = true;
    });
    Frames(2);
    ASSERT_TRUE(done);
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->name(), "sfx_click");
    EXPECT_EQ(arrived->sampleRate(), 22050);
    EXPECT_FLOAT_EQ(arrived->length(), 0.5f);

    // The store owns the clip: its last release stops a source that plays it.
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->setClip(arrived);
    // Looping keeps the half-second clip from ending by itself, so the stop below can only come
    // from the release.
    source->setLoop(true);
    source->Play();
    Frames(3);
    // The load holds the only reference. The source adds none, so this frees the clip and the
    // source lets go of it.
    EXPECT_TRUE(AssetStore::Instance().Release(arrived));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
}

TEST_F(AudioModuleTest, AnUnreadableAudioFileFailsWithOneErrorNamingTheAddress) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(root / "sfx" / "sfx_bad.mp3") << "definitely not an mp3";
    TestSupport::LogCapture log;
    EXPECT_EQ(AssetStore::Instance().LoadAsset<AudioClip>("sfx/sfx_bad.mp3"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("sfx/sfx_bad.mp3"));
}

}  // namespace
