/*
 * Runs the engine that downloads, caches and plays audio itself against a local HTTP server, with
 * real WAV bytes. The first use of a URL creates its instance and starts the download; actions
 * that need the clip wait in the instance's queue until it is bound or the download fails. Since
 * the answers come over the network, tests wait with WaitReal and use Frames only to advance
 * playback. The tests also look into the cache folder, where a file is named by the MD5 of its
 * URL.
 */
#include "sdk/h5audio/NimbusH5AudioEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sdk/h5audio/H5AudioInstance.h"
#include "sdk/h5audio/Md5.h"
#include "tests/sdk/facade/SdkFixture.h"
#include "tests/sdk/h5audio/WavBytes.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace H5AudioTest {
namespace {

using namespace TempoDrive;
namespace fs = std::filesystem;

// Serves two clips of different length, 2 s and 1 s, so that lengths and cache sizes can be told
// apart.
class NimbusH5AudioEngineTest : public SdkTest::SdkFixture {
protected:
    void SetUp() override {
        // Has to come first: it points the persistent data path at the test's own folder before
        // the engine is created.
        SdkFixture::SetUp();
        server = std::make_unique<TestSupport::LocalHttpServer>();
        server->Text("/music/menu.wav", WavBytes(2.0), 200, "audio/wav");
        server->Text("/music/race.wav", WavBytes(1.0), 200, "audio/wav");
        engine = NimbusH5AudioEngine::Create();
    }

    std::string Url(const char* name) const { return server->url(std::string("/music/") + name); }
    // Null until the URL has been used, and again after Destroy. The engine's map keeps ownership,
    // so the pointer must not be kept past a Destroy.
    H5AudioInstance* Instance(const std::string& url) const {
        auto it = engine->Audios().find(url);
        return it == engine->Audios().end() ? nullptr : it->second.get();
    }
    bool Playing(const std::string& url) const {
        // An unknown URL counts as not playing, which lets wait conditions poll before the
        // instance exists.
        H5AudioInstance* instance = Instance(url);
        return instance && instance->IsPlaying();
    }
    // Every file in the cache folder.
    static std::vector<std::string> CacheFiles() {
        std::vector<std::string> names;
        // With an error code, a missing folder gives an empty list instead of an exception.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(NimbusH5AudioEngine::CacheFolder(), error))
            names.push_back(entry.path().filename().string());
        return names;
    }
    static std::string CacheFile(const std::string& url) {
        return NimbusH5AudioEngine::CacheFolder() + "/" + Md5::HexOf(url);
    }

    // Held by pointer so that a test can shut the server down midway.
    std::unique_ptr<TestSupport::LocalHttpServer> server;
    // Not owned here: it lives on its game object and is removed by destroying that.
    NimbusH5AudioEngine* engine = nullptr;
};

TEST_F(NimbusH5AudioEngineTest, PlayRightAfterTheFirstUsePlaysOnceTheClipIsThere) {
    const std::string url = Url("menu.wav");
    engine->Play(url);
    // The instance exists as soon as Play returns, even though its clip is still on the way.
    H5AudioInstance* instance = Instance(url);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->gameObject()->name(), "H5AudioInstance-menu.wav");
    EXPECT_EQ(instance->gameObject()->transform()->parent(), engine->transform());
    EXPECT_FALSE(instance->IsPlaying());
    // Without a clip, length and position answer -1, while the volume already has its real value.
    EXPECT_EQ(engine->GetClipLength(url), -1.0f);
    EXPECT_EQ(engine->GetCurrentTime(url), -1.0f);
    EXPECT_EQ(engine->GetVolume(url), 1.0f);

    ASSERT_TRUE(WaitReal([&] { return Playing(url); }));
    EXPECT_NEAR(engine->GetClipLength(url), 2.0f, 1e-3f);
    EXPECT_EQ(server->requestCount("/music/menu.wav"), 1) << "one download for all the uses";
    EXPECT_TRUE(fs::is_regular_file(CacheFile(url)));
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{Md5::HexOf(url)}) << "no extension, no leftovers";
}

TEST_F(NimbusH5AudioEngineTest, QueuedActionsRunInOrderOnceTheClipIsBound) {
    const std::string url = Url("menu.wav");
    // The three actions are queued in this order and must run in it. Seek, Play, Pause ends paused
    // at 0.5 s; with Pause run before Play the clip would end up playing.
    engine->Seek(url, 0.5f);
    engine->Play(url);
    engine->Pause(url);
    engine->SetVolume(url, 0.25f);  // acts on the source at once
    EXPECT_EQ(engine->GetVolume(url), 0.25f);
    ASSERT_TRUE(WaitReal([&] { return Instance(url)->HasClip(); }));
    EXPECT_TRUE(Instance(url)->IsPaused());
    EXPECT_NEAR(engine->GetCurrentTime(url), 0.5f, 1e-3f);

    engine->Play(url);  // resumes where it was paused
    // 30 frames are 0.5 s, which moves the position from 0.5 to about 1.0.
    Frames(30);
    EXPECT_TRUE(Playing(url));
    EXPECT_NEAR(engine->GetCurrentTime(url), 1.0f, 0.05f);
    engine->Stop(url);
    EXPECT_FALSE(Playing(url));
    // Stop rewinds to the start, unlike Pause, which kept the position above.
    EXPECT_EQ(engine->GetCurrentTime(url), 0.0f);
}

TEST_F(NimbusH5AudioEngineTest, TwoPlayBgmCallsLeaveOnlyTheSecondPlaying) {
    const std::string menu = Url("menu.wav"), race = Url("race.wav");
    // Both still downloading: the first must not start when its clip arrives.
    engine->PlayBgm(menu);
    engine->PlayBgm(race);
    // Waiting for the first clip as well matters: checked earlier, it would be silent merely
    // because it had not arrived.
    ASSERT_TRUE(WaitReal([&] { return Playing(race) && Instance(menu)->HasClip(); }));
    Frames(10);
    EXPECT_FALSE(Playing(menu));
    EXPECT_TRUE(Instance(race)->Loop());

    // Both loaded: switching back stops the one that plays.
    engine->PlayBgm(menu);
    EXPECT_TRUE(Playing(menu));
    EXPECT_FALSE(Playing(race));
    EXPECT_EQ(engine->Bgms().size(), 2u);
    // 200 frames are about 3.3 s, against a clip of 2 s.
    Frames(200);  // past the end of the clip: background music loops
    EXPECT_TRUE(Playing(menu));

    engine->StopBgm();
    EXPECT_FALSE(Playing(menu));
    engine->Destroy(menu);
    // Destroy takes the URL out of the background music list as well as out of the instances.
    EXPECT_EQ(engine->Bgms().size(), 1u);
    EXPECT_EQ(Instance(menu), nullptr);
}

TEST_F(NimbusH5AudioEngineTest, ACachedUrlPlaysAfterARestartWithoutAnyRequest) {
    const std::string url = Url("menu.wav");
    bool ready = false;
    engine->PreDownloadAudioFiles(
        {url}, [&] { ready = true; }, [](const std::string& e) { ADD_FAILURE() << e; });
    ASSERT_TRUE(WaitReal([&] { return ready; }));

    // A new run: a new engine, and no server at all any more.
    Engine::Destroy(engine->gameObject());
    Frames(1);
    // With the server gone a request could only fail, so playback below proves that the clip came
    // from the cache file.
    server.reset();
    engine = NimbusH5AudioEngine::Create();
    engine->Play(url);
    ASSERT_TRUE(WaitReal([&] { return Playing(url); }));

    bool already = false;
    engine->PreDownloadAudioFiles(
        {url}, [&] { already = true; }, [](const std::string& e) { ADD_FAILURE() << e; });
    // Checked without stepping a frame, so the callback has to run inside the call.
    EXPECT_TRUE(already) << "nothing to fetch: success at once";
}

TEST_F(NimbusH5AudioEngineTest, AFailedDownloadLeavesNoCacheFileAndItsQueuedActionsNeverRun) {
    // Each case has its own path, so a file or instance from one case cannot influence the next.
    struct Case {
        const char* label;
        std::string path;
        std::function<void(TestSupport::LocalHttpServer&, const std::string&)> serve;
    };
    const Case cases[] = {
        {"not found", "/music/a.wav", [](auto& s, const auto& p) { s.Text(p, "missing", 404); }},
        {"no content", "/music/b.wav", [](auto& s, const auto& p) { s.Text(p, "", 204); }},
        {"cut short", "/music/c.wav", [](auto& s, const auto& p) { s.Truncated(p, WavBytes(1.0), 40000); }},
    };
    for (const Case& c : cases) {
        c.serve(*server, c.path);
        const std::string url = server->url(c.path);
        // A fresh capture per case keeps an earlier case's message from satisfying the check
        // below.
        TestSupport::LogCapture log;
        engine->Play(url);
        ASSERT_TRUE(WaitReal([&] { return !engine->IsDownloading(url); })) << c.label;
        EXPECT_TRUE(log.Contains("下载失败：url:" + url + "  error:")) << c.label;
        EXPECT_FALSE(fs::exists(CacheFile(url))) << c.label;
        // The queue is emptied on failure; a Play left in it would start by surprise once a later
        // download succeeded.
        EXPECT_TRUE(Instance(url)->AcQueue.empty()) << c.label;

        // The file becomes available; the failed Play stays dropped.
        server->Text(c.path, WavBytes(1.0), 200, "audio/wav");
        // The condition never holds, so this simply lets 60 frames with real pauses go by, enough
        // for an unwanted retry to show itself.
        WaitReal([] { return false; }, 60);
        EXPECT_FALSE(Playing(url)) << c.label;
        EXPECT_FALSE(Instance(url)->HasClip()) << c.label;
    }
    EXPECT_TRUE(CacheFiles().empty()) << "no partial files either";

    // Using the URL again fetches it again.
    const std::string url = server->url(cases[0].path);
    // Asking for the length counts as a use: the first poll starts the new download and later
    // polls wait for it.
    ASSERT_TRUE(WaitReal([&] { return engine->GetClipLength(url) > 0.0f; }));
    engine->Play(url);
    // Plays without a wait, because the clip is already bound.
    EXPECT_TRUE(Playing(url));
}

TEST_F(NimbusH5AudioEngineTest, AnUndecodableDownloadIsLoggedAndNotKept) {
    // The status is 200, so the download itself succeeds and the fault only appears when the bytes
    // are decoded. That path has its own log message and must remove the file, or every later run
    // would load the bad copy.
    server->Text("/music/page.wav", "<html>busy</html>", 200, "text/html");
    const std::string url = Url("page.wav");
    TestSupport::LogCapture log;
    engine->Play(url);
    ASSERT_TRUE(WaitReal([&] { return log.Contains("音频加载失败..." + url + " error:"); }));
    EXPECT_FALSE(fs::exists(CacheFile(url)));
    EXPECT_FALSE(Playing(url));
}

TEST_F(NimbusH5AudioEngineTest, PreDownloadReportsOnceForAllItsUrls) {
    server->Text("/music/missing.wav", "", 404);
    int ok = 0;
    std::vector<std::string> errors;
    // The repeated URL must neither be fetched twice nor counted twice, or the batch would report
    // wrongly.
    engine->PreDownloadAudioFiles(
        {Url("menu.wav"), Url("race.wav"), Url("menu.wav")}, [&] { ++ok; },
        [&](const std::string& e) { errors.push_back(e); });
    ASSERT_TRUE(WaitReal([&] { return ok == 1; }));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(server->requestCount("/music/menu.wav"), 1);

    // The failure comes first; the slow one arriving afterwards must not report success as well.
    server->SlowDownload("/music/slow.wav", WavBytes(1.0), 4000, 0.05);
    engine->PreDownloadAudioFiles(
        {Url("missing.wav"), Url("slow.wav"), Url("menu.wav")}, [&] { ++ok; },
        [&](const std::string& e) { errors.push_back(e); });
    ASSERT_TRUE(WaitReal([&] { return !errors.empty(); }));
    // Shows that the error was reported while another file of the batch was still loading, not at
    // the end of the batch.
    EXPECT_TRUE(engine->IsDownloading(Url("slow.wav")));
    ASSERT_TRUE(WaitReal([&] { return !engine->IsDownloading(Url("slow.wav")); }));
    // Still 1 from the first batch: the failed batch adds no success when its last file arrives.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(NimbusH5AudioEngineTest, CacheSizeAndClearingKeepOnlyTheIgnoredUrls) {
    const std::string menu = Url("menu.wav"), race = Url("race.wav");
    bool ready = false;
    engine->PreDownloadAudioFiles(
        {menu, race}, [&] { ready = true; }, [](const std::string& e) { ADD_FAILURE() << e; });
    ASSERT_TRUE(WaitReal([&] { return ready; }));
    std::optional<int64_t> size;
    engine->GetCacheSizeAsync([&](int64_t s) { size = s; });
    // The size is the plain sum of the cached files' bytes and is known when the call returns.
    EXPECT_EQ(size, static_cast<int64_t>(WavBytes(2.0).size() + WavBytes(1.0).size()));

    engine->ClearCacheAudioFiles({race});
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{Md5::HexOf(race)});
    engine->GetCacheSizeAsync([&](int64_t s) { size = s; });
    EXPECT_EQ(size, static_cast<int64_t>(WavBytes(1.0).size()));

    fs::remove_all(NimbusH5AudioEngine::CacheFolder());
    engine->GetCacheSizeAsync([&](int64_t s) { size = s; });
    // The previous answer was not zero, so this also proves that the callback runs when the cache
    // folder is missing.
    EXPECT_EQ(size, 0);
}

}  // namespace
}  // namespace H5AudioTest
