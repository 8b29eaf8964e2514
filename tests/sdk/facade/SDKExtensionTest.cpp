/*
 * Drives the static SDKExtension calls for adverts, banners and reports against the simulated
 * host, then checks what reached the host, what its analytics file holds and which of the caller's
 * actions ran. Host settings and game hooks are set before the call, because they decide the path
 * it takes. The answer to a shown advert arrives some frames later, so those tests step frames
 * until an action has run. Skipped interstitials and reports are checked straight after the call.
 * SdkFixture resets the shared host, hooks and flags around each test.
 */
#include "sdk/facade/SDKExtension.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_FirstFrame_Attr.h"
#include "tests/sdk/facade/SdkFixture.h"

namespace SdkTest {
namespace {

using namespace TempoDrive;

// The analytics file of the simulated host, one JSON object per line.
std::vector<nlohmann::ordered_json> AnalyticsLines() {
    std::vector<nlohmann::ordered_json> lines;
    // A file that cannot be opened ends the loop at once and gives an empty list, so "nothing
    // reported" needs no special case. A line that is not valid JSON makes parse throw, which
    // fails the test.
    std::ifstream in(SimulatedNativeHost::Instance().analyticsPath());
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

class SDKExtensionTest : public SdkFixture {};

TEST_F(SDKExtensionTest, ARewardedVideoGoesThroughTheHostAndPaysOnTheMainThread) {
    // The host answers half a second after the advert is shown, which leaves room to check that
    // nothing is paid in between.
    host().settings().answerDelay = 0.5f;
    std::vector<SimulatedAdvert> shown;
    host().onAdvertShown = [&](const SimulatedAdvert& advert) { shown.push_back(advert); };
    const std::thread::id mainThread = std::this_thread::get_id();
    int paid = 0, failed = 0, rewardEvents = 0;
    std::thread::id paidOn;
    // The handler captures a local by reference; the fixture's reset clears this event in
    // TearDown, so it does not outlive the test for long.
    NimbusSdk::OnVideoRewardSuccessEvent.Add([&] { ++rewardEvents; });

    SDKExtension::ShowVideo(
        "revive",
        [&] {
            ++paid;
            paidOn = std::this_thread::get_id();
        },
        [&] { ++failed; });

    ASSERT_EQ(host().CallCount("showVideo"), 1);
    const SimulatedHostCall& call = host().calls().back();
    EXPECT_EQ(call.method, "showVideo");
    ASSERT_EQ(call.args.size(), 1u);
    EXPECT_EQ(std::get<std::string>(call.args[0]), "revive");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "video");
    EXPECT_TRUE(shown[0].watched);

    Frames(25);  // 0.42 s: the player is still watching
    EXPECT_EQ(paid, 0);
    // Up to 30 more frames bring the total to 55, about 0.92 s, well past the 0.5 s delay.
    ASSERT_TRUE(FramesUntil([&] { return paid > 0; }, 30));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(rewardEvents, 1);
    // Game code may touch its state in the reward action without locking only if it runs on the
    // thread that drives the frames.
    EXPECT_EQ(paidOn, mainThread);
}

TEST_F(SDKExtensionTest, AnAbandonedVideoRunsTheFailureAction) {
    host().settings().videoWatched = false;
    int paid = 0, failed = 0;
    SDKExtension::ShowVideo(
        "revive", [&] { ++paid; }, [&] { ++failed; });
    // The failure action also waits for the host's answer, so frames have to pass first.
    ASSERT_TRUE(FramesUntil([&] { return failed > 0; }, 60));
    EXPECT_EQ(paid, 0);
}

TEST_F(SDKExtensionTest, AVideoThatIsNotReadyShowsTheTipAndRunsNeitherAction) {
    host().settings().videoReady = false;
    std::vector<int> tips;
    SdkGameHooks::showTip = [&](int id) { tips.push_back(id); };
    int actions = 0;
    SDKExtension::ShowVideo(
        "revive", [&] { ++actions; }, [&] { ++actions; });
    // One second of frames gives a late action the chance to show up before the counts are
    // checked.
    Frames(60);
    EXPECT_EQ(tips, std::vector<int>{SDKExtension::kVideoNotReadyTip});
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(host().CallCount("showVideo"), 0);
}

TEST_F(SDKExtensionTest, ADebugBuildShowsNoAdvertAndReportsNothing) {
    // With this flag set the paid and closed actions still run, so game flow continues although
    // the host is never called.
    SdkRuntimeFlags::isDebug = true;
    int paid = 0, closed = 0;
    SDKExtension::ShowVideo("revive", [&] { ++paid; }, {});
    SDKExtension::ShowInters("SettlementView", [&] { ++closed; });
    SDKExtension::ShowBanner();
    SDKExtension::Report(SS_Event::first_frame, KVItems().Set(SS_FirstFrame_Attr::frame, 1),
                         EventLevel::Level_10);
    SDKExtension::SetUserProperty(KVItems().Set("single_song_num", 2));
    Frames(60);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(closed, 1);
    for (const char* method : {"showVideo", "ShowInters", "ShowBanner", "reportAnalytics", "setUserProperty"})
        EXPECT_EQ(host().CallCount(method), 0) << method;
    EXPECT_TRUE(AnalyticsLines().empty());
}

TEST_F(SDKExtensionTest, NewPlayersSeeNoInterstitialUntilTheThresholdAndTheCountSurvivesARestart) {
    // With a threshold of 3, requests one and two only count and close at once, and the third
    // reaches the host.
    SdkGameHooks::newUserIntersShow = [] { return 3; };
    int closed = 0;
    SDKExtension::ShowInters("SettlementView", [&] { ++closed; });
    EXPECT_EQ(closed, 1);  // first request: counted only
    // Without a stored count the next request would be number one again and the third call below
    // would not show an advert.
    ReopenPreferences();   // the game restarts
    SDKExtension::ShowInters("SettlementView", [&] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(host().CallCount("ShowInters"), 0);

    SDKExtension::ShowInters("SettlementView", [&] { ++closed; });  // third: shown
    EXPECT_EQ(host().CallCount("ShowInters"), 1);
    // Still 2: a shown interstitial runs its close action only after the host has answered, unlike
    // the two skipped ones.
    EXPECT_EQ(closed, 2);
    ASSERT_TRUE(FramesUntil([&] { return closed == 3; }, 60));

    const auto lines = AnalyticsLines();
    // One line for three requests: those below the threshold report no try.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"]["eventName"], "intersad_try");
    EXPECT_EQ(lines[0]["event"]["data"]["scene"], "SettlementView");
    EXPECT_EQ(lines[0]["event"]["data"]["inters_flag"], "true");
    EXPECT_EQ(lines[0]["event"]["level"], 10);
}

TEST_F(SDKExtensionTest, AnInterstitialThatIsNotReadyIsReportedAndClosesAtOnce) {
    host().settings().intersReady = false;
    int closed = 0;
    SDKExtension::ShowInters("unknown", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"]["data"]["inters_flag"], "false");
}

TEST_F(SDKExtensionTest, ReportSetsTheDayCountersInPlaceOfStaleOnes) {
    // The hooks supply 3 and 5, so the caller's 99 for activate_days must give way to 3.
    SdkGameHooks::activateDays = [] { return 3; };
    SdkGameHooks::realDays = [] { return 5; };
    SDKExtension::Report(SS_Event::first_frame,
                         KVItems().Set(SS_FirstFrame_Attr::frame, 1).Set("activate_days", 99),
                         EventLevel::Level_10);
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    // Comparing the dumped text also checks key order, as ordered_json keeps the order of the
    // file: activate_days stays in the caller's second place and real_days is appended.
    EXPECT_EQ(lines[0]["event"].dump(),
              R"({"eventName":"first_frame","data":{"frame":1,"activate_days":3,"real_days":5},"level":10})");
}

TEST_F(SDKExtensionTest, BannersFollowTheRemoteSwitch) {
    bool enabled = false;
    // The hook reads the local by reference, so flipping it below changes the answer for the next
    // ShowBanner without installing a new hook.
    SdkGameHooks::showBannerEnabled = [&] { return enabled; };
    SDKExtension::ShowBanner();
    EXPECT_FALSE(host().bannerVisible());
    enabled = true;
    SDKExtension::ShowBanner();
    EXPECT_TRUE(host().bannerVisible());
    ASSERT_EQ(host().calls().back().args.size(), 1u);
    EXPECT_EQ(std::get<std::string>(host().calls().back().args[0]), "1");  // bottom
    SDKExtension::HideBanner();
    EXPECT_FALSE(host().bannerVisible());
}

}  // namespace
}  // namespace SdkTest
