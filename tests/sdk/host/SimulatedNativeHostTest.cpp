/*
 * Runs the simulated native host behind the SDK facade, and in the last case by direct calls, and
 * checks what comes out: lines in the analytics file, answers to queries, and log lines. Queries
 * read the host's settings as they are at the time of the call. Delayed answers arrive as the
 * fixture's frames advance.
 */
#include "sdk/host/SimulatedNativeHost.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "sdk/facade/SDKExtension.h"
#include "tests/sdk/facade/SdkFixture.h"
#include "tests/support/LogCapture.h"

namespace SdkTest {
namespace {

using namespace TempoDrive;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SimulatedNativeHostTest : public SdkFixture {};

TEST_F(SimulatedNativeHostTest, AnalyticsAndUserPropertiesLandInTheFileWithoutSecrets) {
    AppConfigAsset config;
    config.CHANNEL = AppChannel::Google;
    // The same value turns up later in a report under the plain key note, so it has to be
    // recognised by its content. The user_token value further down is not in this configuration
    // and must stay out of the file as well.
    config.BYTE_DANCE_GE_ACCESS_TOKEN = "ge-token-81bd";
    UseConfig(config);
    NimbusSdk::Instance();
    TestSupport::LogCapture log;
    NimbusSdk::LOG_MODE = true;

    SDKExtension::Report("click_event", KVItems().Set("scene", "video_revive").Set("note", "ge-token-81bd"),
                         EventLevel::Level_10);
    SDKExtension::SetUserProperty(KVItems().Set("usercoin_num_level", 120).Set("user_token", "abc123"));

    const std::string text = ReadAll(host().analyticsPath());
    EXPECT_EQ(text.find("ge-token-81bd"), std::string::npos) << text;
    EXPECT_EQ(text.find("abc123"), std::string::npos) << text;
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    // The file holds one JSON object per line. A line that is not complete JSON makes parse throw,
    // which fails the test.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "analytics");
    EXPECT_EQ(lines[0]["event"]["eventName"], "click_event");
    EXPECT_EQ(lines[0]["event"]["data"]["scene"], "video_revive");
    EXPECT_EQ(lines[1]["kind"], "userProperty");
    EXPECT_EQ(lines[1]["properties"]["usercoin_num_level"], 120);
    // The token must stay out of the log too, not just out of the file.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("ge-token-81bd"), std::string::npos) << line.text;
}

TEST_F(SimulatedNativeHostTest, SettingsChangedAtRunTimeDriveTheAnswers) {
    // The facade is fetched before the settings change, so values copied at its start would show
    // up as wrong answers below.
    NimbusSdk* sdk = NimbusSdk::Instance();
    host().settings().country = "BR";
    host().settings().networkType = "NO";
    host().settings().intersReady = false;
    EXPECT_EQ(sdk->GetNetWorkCountryIso(), "BR");
    EXPECT_EQ(sdk->GetNetworkType(), NetworkType::NO);
    EXPECT_FALSE(sdk->HasInters());

    host().settings().remoteConfig = R"({"rc_rate_level":7})";
    host().settings().remoteConfigDelay = 1.0f;
    std::string config;
    sdk->RequestRemoteConfig([&](const std::string& text) { config = text; }, 8.0f);
    // The answer is due after 1.0 second: 50 frames must still be too early and at most 30 more
    // must bring it. Both counts depend on the fixture's frame length.
    Frames(50);
    EXPECT_EQ(config, "");
    ASSERT_TRUE(FramesUntil([&] { return !config.empty(); }, 30));
    EXPECT_EQ(config, R"({"rc_rate_level":7})");
}

TEST_F(SimulatedNativeHostTest, AnswersToAMissingReceiverAndUnknownMethodsAreLoggedNotFatal) {
    TestSupport::LogCapture log;
    host().Call("showVideo", {std::string("revive")});  // no facade, so no receiver object
    host().Call("teleport", {});
    // The repeat is there for the count of 1 below: an unknown method is logged on its first use
    // and not again.
    host().Call("teleport", {});
    EXPECT_FALSE(host().CallBool("isVip", {}));
    // Gives the video answer, which is delayed, time to come due and find no receiver.
    Frames(60);
    EXPECT_TRUE(log.Contains("没有方法 NIMBUS_VideoCallBack"));
    EXPECT_EQ(log.Count("未实现的方法 teleport"), 1);
    EXPECT_TRUE(log.Contains("未实现的方法 isVip"));
}

}  // namespace
}  // namespace SdkTest
