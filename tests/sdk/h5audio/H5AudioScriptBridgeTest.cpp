/*
 * Checks the bridge that turns audio calls into a command name plus JSON arguments for the page
 * script. RecordingPageScript stands in as the current script, so each test compares what was sent
 * or queried and feeds answers back by hand. Pre-downloads are the two-way case: the bridge
 * registers callbacks under an id, sends the id along, and OnPreDownloadAnswer finds them again by
 * it. No frames are needed, as the checked calls act before they return.
 */
#include "sdk/h5audio/H5AudioScriptBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "sdk/bridge/CallBackHandler.h"
#include "sdk/facade/SdkException.h"
#include "sdk/h5audio/H5AudioPageScript.h"
#include "tests/sdk/h5audio/RecordingPageScript.h"

namespace H5AudioTest {
namespace {

using namespace TempoDrive;
using nlohmann::json;

// The script is a member that is installed by address, so it has to be uninstalled before the
// fixture is destroyed.
class H5AudioScriptBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { H5AudioPageScript::SetCurrent(&script); }
    void TearDown() override {
        H5AudioPageScript::SetCurrent(nullptr);
        // Drops callbacks still waiting for an answer; they capture locals of a finished test.
        CallBackHandler::ClearAll();
    }
    RecordingPageScript script;
    H5AudioScriptBridge bridge{AppChannel::WeChat};
};

TEST_F(H5AudioScriptBridgeTest, EachOperationSendsItsCommandWithJsonArguments) {
    // The quotes and the space would break the JSON text if the bridge pasted the URL in without
    // escaping it.
    const std::string u = "https://cdn.example/bgm \"1\".mp3";
    // One bridge call with the command and arguments it must produce.
    struct Case {
        std::function<void()> call;
        const char* command;
        json args;
    };
    // The fractions used, such as 0.5, 0.25 and 12.5, are exact in binary. A float like 0.1f would
    // widen to a double that differs from the literal 0.1 and fail the comparison.
    const Case cases[] = {
        {[&] { bridge.Init(); }, "INIT", json::object()},
        {[&] {
             bridge.PrepareAudioInstance({{u, 0.5f, true}, {"b", 1.0f, false}});
         },
         "PREPARE_AUDIO_INSTANCE",
         {{"options",
           {{{"url", u}, {"volume", 0.5}, {"loop", true}},
            {{"url", "b"}, {"volume", 1.0}, {"loop", false}}}}}},
        {[&] { bridge.SetVolume(u, 0.25f); }, "SET_VOLUME", {{"url", u}, {"volume", 0.25}}},
        {[&] { bridge.SetLoop(u, true); }, "SET_LOOP", {{"url", u}, {"loop", true}}},
        {[&] { bridge.Play(u); }, "PLAY", {{"url", u}}},
        {[&] { bridge.Pause(u); }, "PAUSE", {{"url", u}}},
        {[&] { bridge.Stop(u); }, "STOP", {{"url", u}}},
        {[&] { bridge.Seek(u, 12.5f); }, "SEEK", {{"url", u}, {"position", 12.5}}},
        {[&] { bridge.Destroy(u); }, "DESTROY", {{"url", u}}},
        {[&] { bridge.PlayBgm(u); }, "PLAY_BGM", {{"url", u}}},
        {[&] { bridge.StopBgm(); }, "STOP_BGM", json::object()},
        {[&] {
             bridge.ClearCacheAudioFiles({u, "b"});
         },
         "CLEAR_CACHE_AUDIO",
         {{"ignores", {u, "b"}}}},
    };
    for (const Case& c : cases) {
        // Starting from an empty list lets the size check below prove that each call sends exactly
        // one command.
        script.calls.clear();
        c.call();
        ASSERT_EQ(script.calls.size(), 1u) << c.command;
        EXPECT_EQ(script.calls[0].first, c.command);
        EXPECT_EQ(script.calls[0].second, c.args) << c.command;
    }

    EXPECT_EQ(bridge.GetVolume(u), 0.5f);
    EXPECT_EQ(bridge.GetCurrentTime(u), 1.25f);
    EXPECT_EQ(bridge.GetClipLength(u), 90.0f);
    std::optional<int64_t> size;
    bridge.GetCacheSizeAsync([&](int64_t s) { size = s; });
    // The value does not fit in 32 bits, so it would be cut if the size were narrowed on its way.
    // The callback has already run when GetCacheSizeAsync returns.
    EXPECT_EQ(size, 123456789012);
    EXPECT_EQ(script.queried, (std::vector<std::string>{"volume " + u, "time " + u, "length " + u, "size"}));
}

TEST_F(H5AudioScriptBridgeTest, ThePageScriptAnswersAPreDownloadByItsCallBackId) {
    int ok = 0;
    std::vector<std::string> errors;
    bridge.PreDownloadAudioFiles(
        {"a", "b"}, [&] { ++ok; }, [&](const std::string& e) { errors.push_back(e); });
    bridge.PreDownloadAudioFiles(
        {"c"}, [&] { ++ok; }, [&](const std::string& e) { errors.push_back(e); });
    ASSERT_EQ(script.calls.size(), 2u);
    EXPECT_EQ(script.calls[0].first, "PRE_DOWNLOAD_AUDIO_FILES");
    EXPECT_EQ(script.calls[0].second["urls"], (json{"a", "b"}));
    // The ids are taken from the sent arguments, just as a page script would learn them.
    const int64_t first = script.calls[0].second["call_back_id"];
    const int64_t second = script.calls[1].second["call_back_id"];
    EXPECT_NE(first, second);

    // The second request is answered first, and with a failure. Matching by arrival order would
    // mix up the two, although the totals of one success and one error would look alike.
    EXPECT_TRUE(
        H5AudioScriptBridge::OnPreDownloadAnswer(json{{"call_back_id", second}, {"success", false}}.dump()));
    EXPECT_TRUE(
        H5AudioScriptBridge::OnPreDownloadAnswer(json{{"call_back_id", first}, {"success", true}}.dump()));
    EXPECT_EQ(ok, 1);
    // The answer carries no reason, so the error text comes from the bridge itself.
    EXPECT_EQ(errors, std::vector<std::string>{"js 端发生错误，请留意console 信息"});
    // Answered once; unreadable answers are refused.
    EXPECT_FALSE(
        H5AudioScriptBridge::OnPreDownloadAnswer(json{{"call_back_id", first}, {"success", true}}.dump()));
    EXPECT_FALSE(H5AudioScriptBridge::OnPreDownloadAnswer("not json"));
    // Valid JSON, but without an id there is no request to match it to.
    EXPECT_FALSE(H5AudioScriptBridge::OnPreDownloadAnswer(R"({"success":true})"));
    EXPECT_EQ(ok, 1);
}

TEST_F(H5AudioScriptBridgeTest, WithoutAPageScriptEveryCallNamesTheMissingFunction) {
    // Undoes the installation from SetUp, so the bridge finds no script to call.
    H5AudioPageScript::SetCurrent(nullptr);
    // Returns the exception text, or a fixed marker when nothing was thrown, so a call that
    // wrongly succeeds shows up as a readable mismatch.
    auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const SdkException& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { bridge.Play("u"); }), "找不到：NimbusH5Audio_CallMethod");
    EXPECT_EQ(message([&] { bridge.GetVolume("u"); }), "找不到：NimbusH5Audio_GetVolume");
    EXPECT_EQ(message([&] { bridge.GetCurrentTime("u"); }), "找不到：NimbusH5Audio_GetCurrentTime");
    EXPECT_EQ(message([&] { bridge.GetClipLength("u"); }), "找不到：NimbusH5Audio_GetClipLength");
    EXPECT_EQ(message([&] { bridge.GetCacheSizeAsync({}); }), "找不到：NimbusH5Audio_GetCacheSize");
    EXPECT_EQ(message([&] { bridge.PreDownloadAudioFiles({"u"}, {}, {}); }),
              "找不到：NimbusH5Audio_CallMethod");
    EXPECT_EQ(CallBackHandler::PendingCount(), 0u) << "a pre-download that was never sent waits for nothing";
}

}  // namespace
}  // namespace H5AudioTest
