/*
 * Checks how text messages sent to the callback object become answers to waiting SDK requests.
 * Most tests start a request on the facade, then play the Android side by calling SendMessage on
 * the receiver that SetUp found. The request must come first, because it registers the callbacks
 * that the message runs; the last test covers messages with no request behind them.
 */
#include "sdk/android/GoogleSdkCallBack.h"

#include <gtest/gtest.h>

#include "tests/sdk/facade/SdkFixture.h"
#include "tests/support/LogCapture.h"

namespace SdkTest {
namespace {

using namespace TempoDrive;

class GoogleSdkCallBackTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        host().settings().answerDelay = 100.0f;  // answers are sent by hand
        sdk = NimbusSdk::Instance();
        receiver = Engine::GameObject::Find(GoogleSdkCallBack::kObjectName);
        ASSERT_NE(receiver, nullptr);
    }
    NimbusSdk* sdk = nullptr;
    Engine::GameObject* receiver = nullptr;
};

TEST_F(GoogleSdkCallBackTest, VideoAnswersOtherThanOneRunTheFailureAction) {
    struct Case {
        std::string text;
        bool rewarded;
        bool warned;
    };
    // Only the exact texts "1" and "0" are known answers. "0" fails quietly, while an empty text,
    // "yes" or "1" with a trailing space fails and logs a warning.
    for (const Case& c : {Case{"1", true, false}, Case{"0", false, false}, Case{"", false, true},
                          Case{"yes", false, true}, Case{"1 ", false, true}}) {
        // Log capture, counters and request are new in each pass, so one case's warning or
        // callback cannot count for the next.
        TestSupport::LogCapture log;
        int ok = 0, fail = 0;
        sdk->ShowVideo(
            "revive", [&] { ++ok; }, [&] { ++fail; });
        EXPECT_TRUE(receiver->SendMessage("NIMBUS_VideoCallBack", c.text));
        EXPECT_EQ(ok, c.rewarded ? 1 : 0) << '"' << c.text << '"';
        EXPECT_EQ(fail, c.rewarded ? 0 : 1) << '"' << c.text << '"';
        EXPECT_EQ(log.Contains("NIMBUS_VideoCallBack 收到无法识别的应答"), c.warned) << '"' << c.text << '"';
    }
}

TEST_F(GoogleSdkCallBackTest, OnlyZeroClosesTheInterstitial) {
    int closed = 0;
    sdk->ShowInters("SettlementView", [&] { ++closed; });
    // "00" must not close it either, so the answer is compared as text and not as a number.
    for (const char* text : {"1", "", "close", "00"})
        receiver->SendMessage("NIMBUS_IntersCallBack", text);
    EXPECT_EQ(closed, 0);
    receiver->SendMessage("NIMBUS_IntersCallBack", "0");
    EXPECT_EQ(closed, 1);
}

TEST_F(GoogleSdkCallBackTest, TheRemoteConfigurationAnswerIsLoggedAndHandedOn) {
    TestSupport::LogCapture log;
    std::string config = "unset";
    sdk->RequestRemoteConfig([&](const std::string& text) { config = text; }, 8.0f);
    receiver->SendMessage("CirrusAndroidReqRemoteConfigCallback", R"({"rc_vehicle_speed":80})");
    EXPECT_EQ(config, R"({"rc_vehicle_speed":80})");
    EXPECT_TRUE(log.Contains(R"(CirrusAndroidReqRemoteConfigCallback：{"rc_vehicle_speed":80})"));
}

TEST_F(GoogleSdkCallBackTest, AnAnswerWithNothingPendingIsDroppedWithoutHarm) {
    TestSupport::LogCapture log;
    NimbusSdk::SetInstanceNull();
    // sdk still points at the old facade after the instance was cleared, which lets the test
    // destroy it. Once the next frame has run the pointer dangles, so the rest goes through
    // receiver alone.
    Engine::Destroy(sdk->gameObject());
    Frames(1);  // the facade and its implementation are gone; the receiver survives
    ASSERT_NE(Engine::GameObject::Find(GoogleSdkCallBack::kObjectName), nullptr);
    EXPECT_TRUE(receiver->SendMessage("NIMBUS_VideoCallBack", "1"));
    EXPECT_TRUE(receiver->SendMessage("NIMBUS_IntersCallBack", "0"));
    // The text says that no rewarded-video callback was waiting.
    EXPECT_TRUE(log.Contains("没有等待中的激励视频回调"));
}

}  // namespace
}  // namespace SdkTest
