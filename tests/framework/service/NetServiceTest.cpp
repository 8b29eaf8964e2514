/*
 * Checks downloads of text, bytes, JSON records, sprites and MP3 clips from a local HTTP server
 * and from file URLs. A test registers responses, starts requests whose callbacks fill local
 * variables, and steps frames until the expected callbacks or log lines have appeared. Frames move
 * a simulated clock while transfers take real time, so waiting loops mix the two; the timeout test
 * lets the simulated clock run ahead on purpose.
 */
#include "BuildPaths.h"
#include "framework/service/NetService.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "framework/service/NetServiceJson.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

using NimbusFramework::NetService;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace NetServiceTestTypes {
struct Version {
    std::string name;
    int code = 0;
};
// The JSON library finds this function by argument-dependent lookup, so it has to sit in the same
// namespace as Version. A missing key makes at() throw and a wrong type makes get_to() throw,
// which is how a body that is not the record gets rejected.
inline void from_json(const nlohmann::ordered_json& j, Version& v) {
    j.at("name").get_to(v.name);
    j.at("code").get_to(v.code);
}
}  // namespace NetServiceTestTypes

namespace {

using NetServiceTestTypes::Version;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A real MP3: one second of a 440 Hz tone, mono, through the same encoder the content tools use.
std::string EncodeToneMp3(const fs::path& path, double seconds) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // An empty result means that the encoder could not open the file; SetUp turns it into a test
    // failure.
    if (!file)
        return {};
    // The file is mono, so one float is one frame and the vector's size can serve as the frame
    // count below: 1.0 s at 44100 Hz gives 44100.
    std::vector<float> data(static_cast<size_t>(seconds * info.samplerate));
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = 0.4f * static_cast<float>(std::sin(2.0 * 3.14159265358979 * 440.0 * i / info.samplerate));
    sf_writef_float(file, data.data(), static_cast<sf_count_t>(data.size()));
    // Closing writes out what the encoder still holds, so the file can be read back only after
    // this.
    sf_close(file);
    return ReadFile(path);
}

class NetServiceTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        net = NetService::Instance();
        mp3 = EncodeToneMp3(fs::path(tempDir()) / "tone.mp3", 1.0);
        // A fatal failure in SetUp skips the test body, so no test goes on with an empty MP3.
        ASSERT_FALSE(mp3.empty());
    }

    // The simulated clock does not move real time: frames interleave with short real waits.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // The condition is checked before each frame, so a finished request costs no further wait.
        // After maxFrames the loop just ends, and the caller's assertions show what is missing;
        // the default of 600 rounds sleeps for at least 1.2 s.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
    }

    NetService* net = nullptr;
    std::string mp3;
    TestSupport::LocalHttpServer server;
};

TEST_F(NetServiceTest, TextAndBytesArriveOnSuccessAndErrorsAreOnlyLogged) {
    server.Text("/config.json", R"({"name":"歌","code":7})", 200, "application/json");
    server.Text("/missing.json", "nope", 404);

    std::string text;
    size_t bytes = 0;
    int calls = 0;
    net->LoadJson(server.url("/config.json"), [&](const std::string& t, const NetService::Bytes& b) {
        text = t;
        bytes = b.size();
        ++calls;
    });
    NetService::Bytes raw;
    net->LoadBytes(server.url("/config.json"), [&](const NetService::Bytes& b) {
        raw = b;
        ++calls;
    });
    Version version;
    net->LoadObj<Version>(server.url("/config.json"), [&](Version v, const NetService::Bytes&) {
        version = v;
        ++calls;
    });
    // The three requests need not finish in the order they were started, so the wait counts
    // callbacks.
    RunUntil([&] { return calls == 3; });
    EXPECT_EQ(text, R"({"name":"歌","code":7})");
    EXPECT_EQ(bytes, text.size());
    EXPECT_EQ(std::string(raw.begin(), raw.end()), text);
    EXPECT_EQ(version.name, "歌");
    EXPECT_EQ(version.code, 7);

    TestSupport::LogCapture log;
    calls = 0;
    const std::string missing = server.url("/missing.json");
    net->LoadJson(missing, [&](const std::string&, const NetService::Bytes&) { ++calls; });
    net->LoadBytes(missing, [&](const NetService::Bytes&) { ++calls; });
    net->LoadObj<Version>(server.url("/missing.json"), [&](Version, const NetService::Bytes&) { ++calls; });
    // These loads have no failure callback, so the log is the only sign that all three have ended.
    RunUntil([&] { return log.Count("错误") >= 3; });
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(log.Count("加载" + missing + "错误!!!    "), 2);  // LoadJson and LoadObj
    int bytesLines = 0;
    for (const auto& line : log.lines())
        if (line.text.rfind("加载错误:", 0) == 0) {
            ++bytesLines;
            // LoadBytes words its error differently from the other two and logs it at info level.
            EXPECT_EQ(line.level, Engine::LogLevel::Info);
        }
    EXPECT_EQ(bytesLines, 1);
}

TEST_F(NetServiceTest, AnEmptyUrlOrABodyThatIsNotTheRecordCallsNothing) {
    // The name is a number where a string is expected, so reading the first field already throws.
    server.Text("/bad.json", R"({"name": 5})");
    TestSupport::LogCapture log;
    int calls = 0;
    net->LoadJson("", [&](const std::string&, const NetService::Bytes&) { ++calls; });
    // The empty URL is refused inside the call itself, before a frame has run.
    EXPECT_TRUE(log.Contains("错误的URL:"));
    net->LoadObj<Version>(server.url("/bad.json"), [&](Version, const NetService::Bytes&) { ++calls; });
    RunUntil([&] { return log.Contains("解析"); });
    EXPECT_TRUE(log.Contains("解析" + server.url("/bad.json") + "错误!!!"));
    EXPECT_EQ(calls, 0);
}

TEST_F(NetServiceTest, SpritesAreNamedAfterTheUrlTailAndBadImagesFail) {
    const std::string png = ReadFile(std::string(TEMPODRIVE_TEST_FIXTURES) + "/assets/base/Icons/Red.png");
    server.Text("/img/head.png", png, 200, "image/png");
    // This body arrives without an error status, so its failure has to come from decoding; the
    // next path fails in the transfer.
    server.Text("/img/text.png", "not an image at all");
    server.Text("/img/none.png", "", 404);

    std::unique_ptr<Engine::Sprite> sprite;
    size_t bodySize = 0;
    int fails = 0;
    net->LoadSprite(
        server.url("/img/head.png"),
        [&](std::unique_ptr<Engine::Sprite> s, const NetService::Bytes& b) {
            // The callback receives ownership, so the sprite has to be moved out to outlive the
            // call.
            sprite = std::move(s);
            bodySize = b.size();
        },
        [&] { ++fails; });
    TestSupport::LogCapture log;
    for (const char* path : {"/img/text.png", "/img/none.png"})
        net->LoadSprite(
            server.url(path), [&](std::unique_ptr<Engine::Sprite>, const NetService::Bytes&) { FAIL(); },
            [&] { ++fails; });
    RunUntil([&] { return sprite && fails == 2; });
    ASSERT_TRUE(sprite);
    // The name is the URL from its last slash on, slash included: /img/head.png gives /head.png.
    // The texture gets the same name.
    EXPECT_EQ(sprite->name(), "/head.png");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->name(), "/head.png");
    EXPECT_EQ(sprite->rect().width, static_cast<float>(sprite->texture()->width()));
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(bodySize, png.size());
    EXPECT_EQ(fails, 2);
    // Failed transfers and undecodable images share one log text.
    EXPECT_EQ(log.Count("加载图片失败:"), 2);
}

TEST_F(NetServiceTest, Mp3DownloadReportsProgressAndHandsOverADecodedClip) {
    // Slow enough that several frames see the body half there.
    server.SlowDownload("/songs/HOT01.mp3", mp3, mp3.size() / 8 + 1, 0.03);
    std::unique_ptr<Engine::AudioClip> clip;
    size_t bodySize = 0;
    std::vector<float> progress;
    int fails = 0;
    net->LoadMp3(
        server.url("/songs/HOT01.mp3"),
        [&](std::unique_ptr<Engine::AudioClip> c, const NetService::Bytes& b) {
            clip = std::move(c);
            bodySize = b.size();
        },
        [&] { ++fails; }, [&](float p) { progress.push_back(p); });
    // Stopping on a failure too avoids waiting out the full frame limit when the download goes
    // wrong.
    RunUntil([&] { return clip || fails; });
    ASSERT_TRUE(clip);
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(clip->name(), "/HOT01.mp3");
    // MP3 stores sound in fixed-size frames with padding, so the decoded length may differ a
    // little from the encoded 1 s.
    EXPECT_NEAR(clip->length(), 1.0, 0.1);
    EXPECT_EQ(bodySize, mp3.size());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    // Progress may repeat a value but not go back. The value strictly between 0 and 1 checked next
    // proves that reports came while the body was still arriving.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
}

TEST_F(NetServiceTest, Mp3FromAFileUrl) {
    std::unique_ptr<Engine::AudioClip> clip;
    // The failure and progress callbacks are optional, and a file URL follows the same naming rule
    // as an HTTP one.
    net->LoadMp3(
        "file://" + (fs::path(tempDir()) / "tone.mp3").string(),
        [&](std::unique_ptr<Engine::AudioClip> c, const NetService::Bytes&) { clip = std::move(c); });
    RunUntil([&] { return clip != nullptr; });
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "/tone.mp3");
}

TEST_F(NetServiceTest, Mp3ErrorsAndUndecodableBodiesFailOnce) {
    server.Text("/songs/gone.mp3", "", 404);
    server.Text("/songs/junk.mp3", std::string(4096, 'j'));
    // The body is the complete, decodable MP3, so this load can fail only through the size passed
    // with it, which is 500 bytes larger.
    server.Truncated("/songs/cut.mp3", mp3, mp3.size() + 500);
    TestSupport::LogCapture log;
    int fails = 0, successes = 0;
    for (const char* path : {"/songs/gone.mp3", "/songs/junk.mp3", "/songs/cut.mp3"})
        net->LoadMp3(
            server.url(path),
            [&](std::unique_ptr<Engine::AudioClip>, const NetService::Bytes&) { ++successes; },
            [&] { ++fails; });
    net->LoadMp3(
        "file://" + tempDir() + "/missing.mp3",
        [&](std::unique_ptr<Engine::AudioClip>, const NetService::Bytes&) { ++successes; }, [&] { ++fails; });
    RunUntil([&] { return fails + successes >= 4; });
    // The extra frames give a second failure or a late success time to show before the counts are
    // checked.
    Frames(10);
    EXPECT_EQ(fails, 4);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(log.Count("加载Mp3错误:"), 4);
}

TEST_F(NetServiceTest, Mp3StillRunningAfterTwelveSecondsOfFrameTimeFailsOnceAndNeverSucceedsLater) {
    // The server answers after 2 s of real time, by which point far more than 12 s of frame time passed.
    server.Get("/songs/late.mp3", [this](const auto&, auto& res) {
        res.delaySeconds = 2.0;
        res.body = mp3;
        res.contentType = "audio/mpeg";
    });
    TestSupport::LogCapture log;
    int fails = 0, successes = 0;
    double failedAt = -1.0;
    const double start = Engine::Time::unscaledTime();
    net->LoadMp3(
        server.url("/songs/late.mp3"),
        [&](std::unique_ptr<Engine::AudioClip>, const NetService::Bytes&) { ++successes; },
        [&] {
            ++fails;
            failedAt = Engine::Time::unscaledTime() - start;
        });
    // No real wait here, so the simulated clock outruns the server. At 60 frames a second 12 s
    // take 720 frames; 900 leave some room.
    for (int i = 0; i < 900 && fails == 0; ++i)
        Frames(1);
    ASSERT_EQ(fails, 1);
    // The failure has to fall within 0.1 s, about six frames, after the 12 s limit.
    EXPECT_GT(failedAt, 12.0);
    EXPECT_LT(failedAt, 12.1);
    EXPECT_EQ(log.Count("加载超时:" + server.url("/songs/late.mp3")), 1);

    // These 2.5 s of real time outlast the server's 2 s delay, so the late answer can arrive while
    // frames still run, and it has to be dropped without a callback.
    const auto until = std::chrono::steady_clock::now() + 2500ms;
    while (std::chrono::steady_clock::now() < until) {
        Frames(1);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(successes, 0);
}

}  // namespace
