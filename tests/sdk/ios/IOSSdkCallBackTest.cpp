/*
 * Drives the iOS callback receiver by sending messages to its game object, and checks what they do
 * to time scale, volume, events, log lines and login callbacks. The fixture selects the iOS
 * channel and installs its host as the native side before a test first asks for
 * NimbusSdk::Instance(). Some answers come from that host while frames run, others are sent by
 * hand.
 */
#include "sdk/ios/IOSSdkCallBack.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "sdk/ios/IOSSdkInstance.h"
#include "tests/sdk/facade/SdkFixture.h"
#include "tests/support/LogCapture.h"

namespace SdkTest {
namespace {

using namespace TempoDrive;

class IOSSdkCallBackTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        UseChannel(AppChannel::IOSInland);
        NimbusSdk::platform = SdkPlatform::IPhone;
        IOSNative::SetCurrent(&host());
    }
    void TearDown() override {
        // Time scale and volume are global and a stopped game leaves them at 0, so they go back to
        // 1 here even if a test ends before its ResumeGame.
        Engine::Time::setTimeScale(1.0f);
        Engine::AudioListener::setVolume(1.0f);
        SdkFixture::TearDown();
    }
};

TEST_F(IOSSdkCallBackTest, StopTwiceThenResumeRestoresTheFirstTimeScale) {
    NimbusSdk::Instance();
    // The lookup follows Instance(), and a null result has to end the test because the pointer is
    // used for every message below.
    Engine::GameObject* receiver = Engine::GameObject::Find(IOSSdkCallBack::kObjectName);
    ASSERT_NE(receiver, nullptr);
    std::vector<bool> events;
    NimbusSdk::OnIOSPauseGameEvent.Add([&](bool paused) { events.push_back(paused); });
    TestSupport::LogCapture log;

    // A value other than 1 tells a restored scale from a merely reset one. The second StopGame
    // arrives when the scale is already 0; if it saved that, ResumeGame would bring back 0 instead
    // of 0.5.
    Engine::Time::setTimeScale(0.5f);
    receiver->SendMessage("StopGame", "");
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Engine::AudioListener::volume(), 0.0f);
    receiver->SendMessage("StopGame", "");
    receiver->SendMessage("ResumeGame", "");
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
    receiver->SendMessage("ResumeGame", "");
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f);

    // Repeated messages are logged on arrival, hence 2 of each, but only a real change raises an
    // event and logs the second kind of line.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_EQ(log.Count("##Nimbus StopGame"), 2);
    EXPECT_EQ(log.Count("##Nimbus IOS端暂停游戏"), 1);
    EXPECT_EQ(log.Count("##Nimbus ResumeGame"), 2);
    EXPECT_EQ(log.Count("##Nimbus IOS端恢复游戏"), 1);
}

TEST_F(IOSSdkCallBackTest, StartUpAndLoginCompleteWhenTheNativeSideAnswers) {
    NimbusSdk* sdk = NimbusSdk::Instance();
    int initOk = 0, initFail = 0, loginOk = 0, loginFail = 0;
    sdk->InitSdk([&] { ++initOk; }, [&] { ++initFail; });
    sdk->Login([&] { ++loginOk; }, [&] { ++loginFail; });
    // Neither call may run its callbacks before returning; they arrive while frames are run.
    EXPECT_EQ(initOk + initFail + loginOk + loginFail, 0);
    ASSERT_TRUE(FramesUntil([&] { return initOk + loginOk == 2; }, 60));
    EXPECT_EQ(initFail + loginFail, 0);
    EXPECT_EQ(host().CallCount("CallXSdkInit"), 1);
    EXPECT_EQ(host().CallCount("CallXLogin"), 1);
}

TEST_F(IOSSdkCallBackTest, LoginAnswersOtherThanOneFailOnceAndLoudly) {
    // The long delay keeps the host's own answer away, so the two messages below are the ones that
    // count.
    host().settings().answerDelay = 100.0f;
    NimbusSdk* sdk = NimbusSdk::Instance();
    Engine::GameObject* receiver = Engine::GameObject::Find(IOSSdkCallBack::kObjectName);
    TestSupport::LogCapture log;
    int ok = 0, fail = 0;
    sdk->Login([&] { ++ok; }, [&] { ++fail; });
    // "success" is not the expected "1", so it counts as a failure and uses up the stored
    // callbacks.
    receiver->SendMessage("OnLoginIn", "success");
    receiver->SendMessage("OnLoginIn", "1");  // a late repeat finds nothing stored
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(fail, 1);
    EXPECT_TRUE(log.Contains("OnLoginIn 收到无法识别的应答"));
}

TEST_F(IOSSdkCallBackTest, AnalyticsGoOutAsTheDataOnlyJson) {
    NimbusSdk* sdk = NimbusSdk::Instance();
    ASSERT_NE(sdk->shuShu(), nullptr);
    sdk->DoEventMultiple("first_frame", KVItems().Set("frame", 1), EventLevel::Level_10);
    // This has to hold before calls().back() is read, as back() on an empty list is undefined.
    ASSERT_EQ(host().CallCount("DotEvent"), 1);
    const auto& args = host().calls().back().args;
    EXPECT_EQ(std::get<std::string>(args.at(0)), "first_frame");
    EXPECT_EQ(std::get<std::string>(args.at(1)), R"({"frame":1})");
}

}  // namespace
}  // namespace SdkTest
