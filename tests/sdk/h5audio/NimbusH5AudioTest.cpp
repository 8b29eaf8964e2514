/*
 * Checks how the audio entry point picks its implementation when the instance is created: the page
 * script bridge on some mini-game channels, the built-in engine on the others. The channel and the
 * page script must therefore be set before the first Instance call. The second test covers a
 * script channel on which no script is installed.
 */
#include "sdk/h5audio/NimbusH5Audio.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "sdk/facade/SdkException.h"
#include "sdk/h5audio/H5AudioPageScript.h"
#include "sdk/h5audio/H5AudioScriptBridge.h"
#include "sdk/h5audio/NimbusH5AudioEngine.h"
#include "tests/sdk/facade/SdkFixture.h"
#include "tests/sdk/h5audio/RecordingPageScript.h"
#include "tests/support/LogCapture.h"

namespace H5AudioTest {
namespace {

using namespace TempoDrive;

class NimbusH5AudioTest : public SdkTest::SdkFixture {
protected:
    void TearDown() override {
        // SdkFixture does not reset the page script. This also covers a test that stops at a
        // failed assertion while a local script is installed.
        H5AudioPageScript::SetCurrent(nullptr);
        SdkFixture::TearDown();
    }
};

TEST_F(NimbusH5AudioTest, TheChannelChoosesThePageScriptOrTheEngine) {
    struct Case {
        AppChannel channel;
        // True where the bridge is expected, false where the engine is.
        bool script;
    };
    const Case cases[] = {{AppChannel::WeChat, true},   {AppChannel::OppoMini, true},
                          {AppChannel::VivoMini, true}, {AppChannel::Google, false},
                          {AppChannel::Test, false},    {AppChannel::ByteDanceMiniGame, false}};
    for (const Case& c : cases) {
        // Drops the instance of the previous round; otherwise the new channel would have no
        // effect.
        NimbusH5Audio::ResetForTests();
        UseChannel(c.channel);
        RecordingPageScript script;
        H5AudioPageScript::SetCurrent(&script);
        NimbusH5Audio* audio = NimbusH5Audio::Instance();
        EXPECT_EQ(audio->gameObject()->name(), "NimbusH5Audio");
        auto* bridge = dynamic_cast<H5AudioScriptBridge*>(audio->implementation());
        EXPECT_EQ(bridge != nullptr, c.script) << static_cast<int>(c.channel);
        EXPECT_EQ(audio->engine() != nullptr, !c.script) << static_cast<int>(c.channel);
        if (c.script) {
            EXPECT_EQ(bridge->channel(), c.channel);
            audio->PlayBgm("https://cdn.example/a.mp3");
            // Creation sends INIT by itself, so the first real command is the second call.
            ASSERT_EQ(script.calls.size(), 2u);
            EXPECT_EQ(script.calls[0].first, "INIT");
            EXPECT_EQ(script.calls[1].first, "PLAY_BGM");
        } else {
            EXPECT_EQ(audio->engine()->gameObject()->name(), "NimbusH5AudioEngine");
            // A script is installed here too, yet an engine channel must not send it anything.
            EXPECT_TRUE(script.calls.empty());
        }
        // The script is local to this round and must not stay installed beyond it.
        H5AudioPageScript::SetCurrent(nullptr);
    }
}

TEST_F(NimbusH5AudioTest, AMissingPageScriptDoesNotStopCreation) {
    UseChannel(AppChannel::WeChat);
    TestSupport::LogCapture log;
    NimbusH5Audio* audio = NimbusH5Audio::Instance();
    ASSERT_NE(audio, nullptr);
    // The failed INIT is logged rather than thrown, so creation succeeds, while later calls do
    // throw to their caller.
    EXPECT_TRUE(log.Contains("找不到：NimbusH5Audio_CallMethod"));
    EXPECT_THROW(audio->Play("u"), SdkException);
}

}  // namespace
}  // namespace H5AudioTest
