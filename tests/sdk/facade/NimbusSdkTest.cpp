/*
 * Drives the NimbusSdk facade against the fixture's host, first as a table with one row per
 * channel, then one behaviour at a time. The tests set the channel, configuration or platform
 * before their first Instance call, because that call starts the SDK and picks the implementation.
 * Later calls reach that implementation or get the channel's default answer, and delayed answers
 * arrive as Frames moves the clock. The CDN test waits on real time instead, since it talks to a
 * local HTTP server.
 */
#include "BuildPaths.h"
#include "sdk/facade/NimbusSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/ui/UILayoutLoader.h"
#include "sdk/analytics/ShuShu.h"
#include "sdk/android/GoogleSdkCallBack.h"
#include "sdk/android/GoogleSdkInstance.h"
#include "sdk/facade/NimbusSdkToast.h"
#include "sdk/facade/SdkException.h"
#include "sdk/facade/SdkInstanceFactory.h"
#include "tests/sdk/facade/SdkFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace SdkTest {
namespace {

using namespace TempoDrive;

// What a player-visible operation did: nothing, its success or failure at once, or later (once the host
// answered).
enum class Outcome { None, SuccessAtOnce, FailAtOnce, SuccessLater, FailLater };

// Gives the outcome as text, so that a failed comparison prints a name instead of a number.
const char* Name(Outcome o) {
    switch (o) {
        case Outcome::None:
            return "None";
        case Outcome::SuccessAtOnce:
            return "SuccessAtOnce";
        case Outcome::FailAtOnce:
            return "FailAtOnce";
        case Outcome::SuccessLater:
            return "SuccessLater";
        case Outcome::FailLater:
            return "FailLater";
    }
    return "?";
}

// The table below fills this by position, so a field added in the middle shifts each value after
// it in every row.
struct RoutingCase {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    AppChannel channel;
    SdkPlatform platform;
    bool enabled;
    Outcome initSdk;
    Outcome login;
    bool hasVideo;
    Outcome showVideo;
    bool hasInters;
    // Only the close callback is watched, so a failure outcome cannot occur here.
    Outcome intersClose;
    bool bannerShown;
    // Number of host calls named setUserProperty; 0 means that the channel makes no such call.
    int userPropertiesSent;
    std::string remoteConfig;  // what RequestRemoteConfig completes with
    // True when the completion has to run inside the call itself. In the table this goes with an
    // empty text.
    bool remoteConfigAtOnce;
    int reviewsOpened;
    std::string countryIso;
    // The channel part of the version code: "a1000" gives 1.0.0.230830_a1000_r.
    const char* versionChannel;
    bool hasReporter;
};

class NimbusSdkRoutingTest : public SdkFixture, public ::testing::WithParamInterface<RoutingCase> {
protected:
    // Runs op with success / failure counters and tells how it came out.
    Outcome Observe(const std::function<void(std::function<void()>, std::function<void()>)>& op) {
        // The callbacks hold references to these locals, so a late answer has to arrive within the
        // 60 frames below, about one second. Counting right after op returns is what separates "at
        // once" from "later".
        int ok = 0, failed = 0;
        op([&] { ++ok; }, [&] { ++failed; });
        if (ok || failed)
            return ok ? Outcome::SuccessAtOnce : Outcome::FailAtOnce;
        Frames(60);
        if (ok || failed)
            return ok ? Outcome::SuccessLater : Outcome::FailLater;
        return Outcome::None;
    }
};

TEST_P(NimbusSdkRoutingTest, RoutesOrAnswersWithTheChannelDefault) {
    const RoutingCase& c = GetParam();
    // The channel and platform must be in place before Instance, which builds the implementation
    // from them.
    UseChannel(c.channel);
    NimbusSdk::platform = c.platform;
    // On WebGL the channel talks to the host as a mini-game platform. The desktop rows do not need
    // it set.
    if (c.platform == SdkPlatform::WebGL)
        MiniGamePlatform::SetCurrent(&host());
    host().settings().remoteConfig = R"({"rc_show_banner":1})";
    NimbusSdk* sdk = NimbusSdk::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->IsEnable(), c.enabled);
    EXPECT_EQ(sdk->shuShu() != nullptr, c.hasReporter);

    EXPECT_STREQ(Name(Observe([&](auto ok, auto fail) { sdk->InitSdk(ok, fail); })), Name(c.initSdk));
    EXPECT_STREQ(Name(Observe([&](auto ok, auto fail) { sdk->Login(ok, fail); })), Name(c.login));
    EXPECT_EQ(sdk->HasVideo(), c.hasVideo);
    EXPECT_STREQ(Name(Observe([&](auto ok, auto fail) { sdk->ShowVideo("SettlementView", ok, fail); })),
                 Name(c.showVideo));
    EXPECT_EQ(sdk->HasInters(), c.hasInters);
    EXPECT_STREQ(Name(Observe([&](auto ok, auto) { sdk->ShowInters("SettlementView", ok); })),
                 Name(c.intersClose));

    sdk->ShowBanner(BannerType::Bottom);
    EXPECT_EQ(host().bannerVisible(), c.bannerShown);
    sdk->HideBanner();
    EXPECT_FALSE(host().bannerVisible());

    sdk->SetUserProperty(KVItems().Set("single_song_num", 3));
    // The count is exact, so start-up, login and the ads before it must not have sent a user
    // property of their own.
    EXPECT_EQ(host().CallCount("setUserProperty"), c.userPropertiesSent);

    int answers = 0;
    // A start value that no channel answers with, so an empty answer can be told from no answer.
    std::string config = "unset";
    sdk->RequestRemoteConfig(
        [&](const std::string& text) {
            ++answers;
            config = text;
        },
        8.0f);
    // Counted right after the call and again 60 frames later, which also proves that the
    // completion runs exactly once.
    EXPECT_EQ(answers, c.remoteConfigAtOnce ? 1 : 0);
    Frames(60);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(config, c.remoteConfig);

    sdk->OpenReview();
    EXPECT_EQ(host().CallCount("startAppStore"), c.reviewsOpened);
    EXPECT_EQ(sdk->GetNetWorkCountryIso(), c.countryIso);
    EXPECT_EQ(NimbusSdk::GetVersionCode(), std::string("1.0.0.230830_") + c.versionChannel + "_r");
}

constexpr auto Desktop = SdkPlatform::Desktop;
// Must match the text given to the host in the test body, since the Google row expects it back
// unchanged.
const char* const kConfig = R"({"rc_show_banner":1})";

// The Test channel is disabled yet reports success at once, so callers waiting for a login or a
// video carry on. The two iOS rows are enabled but run none of the observed callbacks; only the
// remote configuration still completes, with an empty text.
INSTANTIATE_TEST_SUITE_P(
    Channels, NimbusSdkRoutingTest,
    ::testing::Values(
        //           label        channel                  platform  enabled init                    login
        RoutingCase{"Google", AppChannel::Google, Desktop, true, Outcome::SuccessAtOnce,
                    Outcome::SuccessAtOnce,
                    /*hasVideo*/ true, Outcome::SuccessLater, /*hasInters*/ true, Outcome::SuccessLater,
                    /*banner*/ true, /*userProps*/ 1, kConfig, false, /*review*/ 1, "US", "g", true},
        RoutingCase{"Comet", AppChannel::Comet, Desktop, true, Outcome::SuccessAtOnce, Outcome::SuccessLater,
                    true, Outcome::SuccessLater, true, Outcome::SuccessLater, true, 1, "", true, 0, "",
                    "a1000", true},
        RoutingCase{"Test", AppChannel::Test, Desktop, false, Outcome::SuccessAtOnce, Outcome::SuccessAtOnce,
                    true, Outcome::SuccessAtOnce, false, Outcome::None, false, 0, "", true, 0, "", "t",
                    false},
        RoutingCase{"IOSInland", AppChannel::IOSInland, Desktop, true, Outcome::None, Outcome::None, false,
                    Outcome::None, false, Outcome::None, false, 0, "", true, 0, "", "i", false},
        RoutingCase{"IOSOverseas", AppChannel::IOSOverseas, Desktop, true, Outcome::None, Outcome::None,
                    false, Outcome::None, false, Outcome::None, false, 0, "", true, 0, "cn", "i", false},
        RoutingCase{"WeChat", AppChannel::WeChat, SdkPlatform::WebGL, true, Outcome::SuccessLater,
                    Outcome::SuccessLater, true, Outcome::SuccessLater, true, Outcome::SuccessLater, true, 0,
                    "", true, 0, "", "w", true}),
    [](const auto& info) { return std::string(info.param.label); });

class NimbusSdkTest : public SdkFixture {};

TEST_F(NimbusSdkTest, TheConfigurationAssetBuildsTheGoogleChannelOnTheDesktop) {
    // No channel is chosen here, so it has to come from the configuration asset.
    NimbusSdk* sdk = NimbusSdk::Instance();
    EXPECT_EQ(NimbusSdk::Channel(), AppChannel::Google);
    ASSERT_NE(sdk->implementation(), nullptr);
    EXPECT_STREQ(sdk->implementation()->ClassName(), NimbusSdk::GOOGLE_SDK_CLASS_NAME);
    EXPECT_EQ(sdk->shuShu()->Caller, sdk->implementation());
    EXPECT_EQ(NimbusSdk::GetVersionCode(), "1.0.0.230830_g_r");
    // A second call must return the existing object instead of starting the SDK again.
    EXPECT_EQ(NimbusSdk::Instance(), sdk);
}

TEST_F(NimbusSdkTest, StartUpLogsTheFlagAndTheChannel) {
    // The capture has to begin before Instance, because the line is written during start-up.
    TestSupport::LogCapture log;
    UseChannel(AppChannel::Test);
    NimbusSdk::Instance();
    EXPECT_TRUE(log.Contains("nimbus sdk 开启:False    Channel:Test"));
}

TEST_F(NimbusSdkTest, VersionCodeNamesANonReleaseBuildInLowerCase) {
    // Version, build stamp, channel letter and build type are joined in that order, and RC turns
    // into rc. The test itself makes no Instance call first.
    AppConfigAsset config;
    config.CHANNEL = AppChannel::Google;
    config.VERSION = "2.3.1";
    config.BUILD_DATE_TIME = "240101";
    config.BUILD_TYPE = BuildType::RC;
    UseConfig(config);
    EXPECT_EQ(NimbusSdk::GetVersionCode(), "2.3.1.240101_g_rc");
}

TEST_F(NimbusSdkTest, TwoVideoRequestsBeforeTheAnswerRunOnlyTheSecondsActions) {
    host().settings().answerDelay = 100.0f;  // the answer is sent by hand below
    NimbusSdk* sdk = NimbusSdk::Instance();
    int firstOk = 0, firstFail = 0, secondOk = 0, secondFail = 0, rewards = 0;
    NimbusSdk::OnVideoRewardSuccessEvent.Add([&] { ++rewards; });
    sdk->ShowVideo(
        "revive", [&] { ++firstOk; }, [&] { ++firstFail; });
    sdk->ShowVideo(
        "revive", [&] { ++secondOk; }, [&] { ++secondFail; });
    EXPECT_EQ(host().CallCount("showVideo"), 2);

    // Sends the host's message by hand to the callback object, found by its name; "1" reports
    // success. The second ShowVideo has replaced the first one's callbacks, so the first pair
    // hears nothing, not even a failure, and the reward event fires once.
    Engine::GameObject::Find(GoogleSdkCallBack::kObjectName)->SendMessage("NIMBUS_VideoCallBack", "1");
    EXPECT_EQ(firstOk + firstFail, 0);
    EXPECT_EQ(secondOk, 1);
    EXPECT_EQ(secondFail, 0);
    EXPECT_EQ(rewards, 1);
}

TEST_F(NimbusSdkTest, ARemoteConfigurationAnsweredAfterItsTimeOutIsDropped) {
    host().settings().remoteConfig = R"({"rc_level_lifenum":3})";
    host().settings().remoteConfigDelay = 2.0f;
    NimbusSdk* sdk = NimbusSdk::Instance();
    std::vector<std::string> answers;
    sdk->RequestRemoteConfig([&](const std::string& text) { answers.push_back(text); }, 1.0f);
    // Half a second in, neither the 1 s limit nor the host's 2 s delay has passed. The wait below
    // then meets the time-out, which answers with an empty text, and the 120 frames after it go
    // past the 2 s mark.
    Frames(30);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }, 60));
    EXPECT_EQ(answers, std::vector<std::string>{""});
    Frames(120);  // the host's answer has come and gone
    EXPECT_EQ(host().CallCount("reqRemoteConfig"), 1);
    EXPECT_EQ(answers, std::vector<std::string>{""});
}

TEST_F(NimbusSdkTest, TheRemoteConfigurationTimeOutRunsWhileTheGameIsPaused) {
    host().settings().remoteConfigAnswers = false;
    NimbusSdk* sdk = NimbusSdk::Instance();
    // At scale 0 game time stands still, so the 0.5 s limit can only be reached on unscaled time.
    Engine::Time::setTimeScale(0.0f);
    int answers = 0;
    sdk->RequestRemoteConfig([&](const std::string&) { ++answers; }, 0.5f);
    // An EXPECT, so that a failure still reaches the next line: the time scale is global and would
    // stay at 0 for later tests.
    EXPECT_TRUE(FramesUntil([&] { return answers == 1; }, 60));
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(NimbusSdkTest, PivotTypesConvertToColumnAndRowAndAnUnknownOneIsRefused) {
    struct Case {
        PivotType pivot;
        float x, y;
    };
    // x is the column and y the row counted from the top, so UpperLeft is (0, 0) and BottomLeft is
    // (0, 1). The values 0, 0.5 and 1 are exact in a float, which allows a plain equality check.
    for (const Case& c : {Case{PivotType::UpperLeft, 0, 0}, Case{PivotType::UpperCenter, 0.5f, 0},
                          Case{PivotType::UpperRight, 1, 0}, Case{PivotType::MiddleLeft, 0, 0.5f},
                          Case{PivotType::MiddleCenter, 0.5f, 0.5f}, Case{PivotType::MiddleRight, 1, 0.5f},
                          Case{PivotType::BottomLeft, 0, 1}, Case{PivotType::BottomCenter, 0.5f, 1},
                          Case{PivotType::BottomRight, 1, 1}}) {
        const glm::vec2 p = NimbusSdk::PivotOf(c.pivot);
        EXPECT_EQ(p.x, c.x) << static_cast<int>(c.pivot);
        EXPECT_EQ(p.y, c.y) << static_cast<int>(c.pivot);
    }
    try {
        // 9 matches none of the nine pivots above. The exception has to leave the facade and carry
        // the number in its text.
        NimbusSdk::Instance()->ShowCustomAdPos("banner", static_cast<PivotType>(9), 0, 0);
        FAIL() << "no exception";
    } catch (const SdkException& e) {
        EXPECT_STREQ(e.what(), "未处理的类型:9");
    }
}

TEST_F(NimbusSdkTest, AnImplementationThatCannotBeMadeStopsStartUpWithItsMessage) {
    // Without this entry the factory cannot make the Google implementation, which is how start-up
    // is brought to fail.
    SdkInstanceFactory::Unregister(NimbusSdk::GOOGLE_SDK_CLASS_NAME);
    TestSupport::LogCapture log;
    NimbusSdk* sdk = NimbusSdk::Instance();
    // Put back before the first check, because the factory's registry is shared and later tests
    // need the class.
    SdkInstanceFactory::Register(NimbusSdk::GOOGLE_SDK_CLASS_NAME,
                                 [](bool on) { return std::make_unique<GoogleSdkInstance>(on); });
    EXPECT_TRUE(log.Contains(
        "Nimbus.GoogleSdkInstance 不可转为 ISdkInstance,请检查是否引入Nimbus.GoogleSdkInstance"));
    // Start-up logs the problem and still returns a facade, only with no implementation behind it.
    // Calls on it must cope with that: there is no video, and the close callback does not run.
    EXPECT_EQ(sdk->implementation(), nullptr);
    EXPECT_FALSE(sdk->HasVideo());  // a Google build without its implementation has nothing to show
    int closes = 0;
    sdk->ShowInters("unknown", [&] { ++closes; });
    EXPECT_EQ(closes, 0);
}

TEST_F(NimbusSdkTest, FactoryFindsAClassByItsPlainName) {
    EXPECT_TRUE(SdkInstanceFactory::IsRegistered("GoogleSdkInstance"));
    // The namespace in front is ignored, so even a foreign one finds the class.
    EXPECT_TRUE(SdkInstanceFactory::IsRegistered("Other.Namespace.WXSdkInstance"));
    EXPECT_THROW(SdkInstanceFactory::Create("Nimbus.NoSuchSdkInstance", true), SdkException);
}

TEST_F(NimbusSdkTest, ConfigurationSecretsNeverReachALogLine) {
    AppConfigAsset config;
    config.CHANNEL = AppChannel::Google;
    config.BYTE_DANCE_GE_ACCESS_TOKEN = "tok-7f3a9c1e";
    config.BYTE_DANCE_GE_AES_KEY = "aes-55d0b2";
    UseConfig(config);
    // Started before the capture, so that only the two lines written below are counted.
    NimbusSdk::Instance();
    TestSupport::LogCapture log;
    Engine::Log::Info("config token tok-7f3a9c1e key aes-55d0b2");
    // These two values are not in the configuration, so they have to be recognised by their JSON
    // field names, unlike those in the line before.
    Engine::Log::Info(R"({"user_token":"u-1234","password":"hunter2"})");
    // Both lines must still come out with the values masked. Without this check an empty log would
    // pass the loop.
    ASSERT_EQ(log.lines().size(), 2u);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("tok-7f3a9c1e"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("aes-55d0b2"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("u-1234"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
    }
}

TEST_F(NimbusSdkTest, LogGoesOutOnlyInLogMode) {
    TestSupport::LogCapture log;
    NimbusSdk::Log("quiet");
    // The flag is read on each call, so switching it on takes effect from the next Log without a
    // restart.
    NimbusSdk::LOG_MODE = true;
    NimbusSdk::Log("loud");
    EXPECT_FALSE(log.Contains("quiet"));
    EXPECT_TRUE(log.Contains("##nimbus sdk:loud"));
}

TEST_F(NimbusSdkTest, UrlsCarryTheTimeStampOfTheEngineClock) {
    clock().setWallStart(1700000123456);
    // The frame lets the engine clock take up the new wall time. 1700000123456 ms is cut to
    // 1700000123 s, and the roughly 17 ms of one frame do not reach the next second.
    Frames(1);
    EXPECT_EQ(NimbusSdk::TimeStampNow(), 1700000123);
    EXPECT_EQ(NimbusSdk::GetUrl("https://cdn.example.com/a.json"),
              "https://cdn.example.com/a.json?=1700000123");
}

TEST_F(NimbusSdkTest, CdnConfigurationIsReadOrReportedAsAnError) {
    TestSupport::LocalHttpServer server;
    server.Text("/config.json", R"({"title":"hello","count":2,"flags":{"a":true}})", 200, "application/json");
    server.Text("/broken.json", "not json");
    NimbusSdk* sdk = NimbusSdk::Instance();
    TestSupport::LogCapture log;

    // Optionals tell "not answered yet" from "answered with an empty map", which is what both
    // failures give.
    std::optional<std::map<std::string, std::string>> good, missing, broken;
    sdk->LoadCdnConfig(
        server.url("/config.json"), [&](const auto& c) { good = c; }, 10);
    // No page was set up under this path, so the server's error status has to end in an empty map.
    sdk->LoadCdnConfig(
        server.url("/missing.json"), [&](const auto& c) { missing = c; }, 10);
    sdk->LoadCdnConfig(
        server.url("/broken.json"), [&](const auto& c) { broken = c; }, 10);
    ASSERT_TRUE(WaitReal([&] { return good && missing && broken; }));

    // Each value is turned into text: the number 2 becomes "2", and a nested object stays compact
    // JSON.
    EXPECT_EQ(*good, (std::map<std::string, std::string>{
                         {"title", "hello"}, {"count", "2"}, {"flags", R"({"a":true})"}}));
    EXPECT_TRUE(missing->empty());
    EXPECT_TRUE(broken->empty());
    EXPECT_EQ(log.Count("load config done"), 1);
    // One error for the missing page and one for the text that is not JSON.
    EXPECT_EQ(log.Count("load config error"), 2);
    ASSERT_EQ(server.requests("/config.json").size(), 1u);
    // The "?=<seconds>" cache breaker (the server's parser files it under a name or a value).
    const auto params = server.requests("/config.json")[0].params;
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params.begin()->first + params.begin()->second, std::to_string(NimbusSdk::TimeStampNow()));
}

TEST_F(NimbusSdkTest, NetworkTypeFallsBackToReachabilityWithoutTheGoogleChannel) {
    UseChannel(AppChannel::Test);
    NimbusSdk* sdk = NimbusSdk::Instance();
    // Reachability tells only whether there is a connection, not its kind, so a reachable device
    // gives UnKnown.
    EXPECT_EQ(sdk->GetNetworkType(), NetworkType::UnKnown);
    SdkDeviceInfo::SetInternetReachable(false);
    EXPECT_EQ(sdk->GetNetworkType(), NetworkType::NO);
}

class NimbusSdkToastTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // The toast is built from a layout template, so the loader has to be registered before the
        // first ShowToast.
        Engine::UILayoutLoader::RegisterAssetLoader();
    }
};

TEST_F(NimbusSdkToastTest, FadesInHoldsAndFadesOutOnRealTime) {
    NimbusSdk* sdk = NimbusSdk::Instance();
    const int first = sdk->ShowToast("已复制", true, 1.0f);
    NimbusSdkToast* toast = sdk->GetToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->isPlaceholder());
    EXPECT_EQ(toast->text(), "已复制");
    EXPECT_TRUE(toast->blocksRaycasts());
    Engine::Time::setTimeScale(0.0f);  // toasts run while the game is paused

    // The first frame starts the toast at t = 0, so n frames give (n - 1) / 60 s. With a rise of
    // 0.15 s, alpha is about 0.067 / 0.15 = 0.44.
    Frames(5);  // t = 4/60: rising
    EXPECT_NEAR(toast->alpha(), (4.0f / 60.0f) / NimbusSdk::FADE_TIME, 0.02f);
    EXPECT_NEAR(toast->scale(), toast->alpha(), 1e-5f);
    Frames(30);  // t ~ 0.57: held
    EXPECT_FLOAT_EQ(toast->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(toast->scale(), 1.0f);
    // 80 frames so far make t = 79/60, about 1.317 s. The fade began at 0.15 + 1.0 = 1.15 s, so
    // alpha is about 1 - 0.167 / 0.5 = 0.67.
    Frames(45);  // t ~ 1.32: fading, about 1 - 0.17 / 0.5
    EXPECT_NEAR(toast->alpha(), 1.0f - (79.0f / 60.0f - 1.15f) / NimbusSdk::FADE_HIDE_TIME, 0.02f);
    EXPECT_TRUE(toast->isShowing());
    Frames(30);  // past 1.65: hidden
    EXPECT_FALSE(toast->isShowing());
    EXPECT_EQ(toast->alpha(), 0.0f);
    // A hidden toast that still blocked raycasts would keep swallowing touches meant for the view
    // under it.
    EXPECT_FALSE(toast->blocksRaycasts());

    // Toast ids rise by one per call, also after the previous toast has ended.
    EXPECT_EQ(sdk->ShowToast("again", false, 1.0f), first + 1);
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(NimbusSdkToastTest, WithoutTheCustomTemplateTheSdkToastAsksForTheToastPackage) {
    // Builds an asset root that holds just the SDK's own template and the configuration, so the
    // custom template cannot be found.
    const std::filesystem::path root = std::filesystem::path(tempDir()) / "assets";
    std::filesystem::create_directories(root / "NimbusKit");
    std::filesystem::copy_file(std::filesystem::path(TEMPODRIVE_SOURCE_ASSETS) / "NimbusKit/SDKToast.tpl",
                               root / "NimbusKit/SDKToast.tpl");
    std::filesystem::copy_file(std::filesystem::path(TEMPODRIVE_SOURCE_ASSETS) / "NimbusKit_AppConfig.json",
                               root / "NimbusKit_AppConfig.json");
    // Has to come before Instance, so that start-up already reads its configuration from the new
    // root.
    Engine::AssetStore::SetBuiltInRoot(root.string());
    NimbusSdk* sdk = NimbusSdk::Instance();
    // Asks for a blocking toast of 5 s. The placeholder takes up neither wish nor the text: it
    // shows the import hint, lets touches through and holds for 1 s.
    sdk->ShowToast("金币不足", true, 5.0f);
    NimbusSdkToast* toast = sdk->GetToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isPlaceholder());
    EXPECT_EQ(toast->text(), NimbusSdkToast::kImportHint);
    EXPECT_FALSE(toast->blocksRaycasts());
    // 105 frames are about 1.73 s, past the placeholder's 1.65 s, while a toast held for 5 s would
    // still be showing.
    Frames(105);  // past 1 s + 0.15 + 0.5
    EXPECT_FALSE(toast->isShowing());
}

}  // namespace
}  // namespace SdkTest
