/*
 * Runs a WXSdkInstance against a platform whose answers are written in advance. Each request
 * carries a callback id, and the answer is posted to that id through the engine, so it arrives
 * only once Frames runs the loop. The tests check how the JSON envelope turns into a success or
 * failure callback.
 */
#include "sdk/channels/MiniGameSdk.h"

#include <gtest/gtest.h>

#include "sdk/channels/WXSdkInstance.h"
#include "sdk/http/HttpGetSuccessResult.h"
#include "tests/sdk/facade/SdkFixture.h"
#include "tests/support/LogCapture.h"

namespace SdkTest {
namespace {

using namespace TempoDrive;

// A platform whose answers the test writes: each request is answered with the next text, on the next
// frame through the engine, as the script side would.
class ScriptedPlatform : public IMiniGamePlatform {
public:
    std::vector<std::string> answers;
    std::vector<std::string> requests;
    // Once the prepared answers run out, the request is answered with an empty string. The task
    // captures the id and the text by value because it runs after this call has returned.
    void Request(const std::string& api, const std::string&, int64_t callbackId) override {
        requests.push_back(api);
        std::string answer = answers.empty() ? "" : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        Engine::Runtime::Instance().Post([callbackId, answer] { CallBackHandler::Run(callbackId, answer); });
    }
    std::string Query(const std::string&, const std::string&) override { return "true"; }
    void Send(const std::string&, const std::string&) override {}
};

class MiniGameSdkTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        MiniGamePlatform::SetCurrent(&platform);
    }
    ScriptedPlatform platform;
};

TEST_F(MiniGameSdkTest, AnswersThatAreNotThePlatformsFormFailWithAReason) {
    WXSdkInstance wx;
    // Plain text and a string in place of the boolean are malformed, which makes the two logged
    // format errors. The refusal with errMsg is well formed and fails without that line.
    platform.answers = {"not json", R"({"ok":"yes"})", R"({"ok":false,"errMsg":"用户取消"})",
                        R"({"ok":true})"};
    TestSupport::LogCapture log;
    std::vector<std::string> outcomes;
    for (int i = 0; i < 4; ++i)
        wx.Login([&] { outcomes.push_back("ok"); }, [&] { outcomes.push_back("fail"); });
    Frames(3);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"fail", "fail", "fail", "ok"}));
    EXPECT_EQ(log.Count("login 的应答格式不对"), 2);
}

TEST_F(MiniGameSdkTest, PlatformHttpAnswersBecomeTheClientsRecords) {
    WXSdkInstance wx;
    // Success has two layers: ok tells that the platform call worked, the inner success that the
    // HTTP request did. A string as the inner flag must end in the failure callback.
    platform.answers = {
        R"({"ok":true,"data":{"success":true,"successResult":{"data":"body","header":{"Date":"x"},"statusCode":200}}})",
        R"({"ok":true,"data":{"success":false,"errResult":{"errMsg":"timeout","errno":5}}})",
        R"({"ok":true,"data":{"success":"maybe"}})"};
    std::vector<std::string> got;
    for (int i = 0; i < 3; ++i)
        wx.HttpGet(
            "https://example.com",
            [&](const HttpGetSuccessResult& r) {
                got.push_back(r.Data + "/" + std::to_string(r.StatusCode));
            },
            [&](const std::string& error) { got.push_back("fail:" + error.substr(0, 7)); }, {}, 10);
    Frames(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], "body/200");
    EXPECT_EQ(got[1], "fail:timeout");
    EXPECT_EQ(got[2].rfind("fail:", 0), 0u);
}

TEST_F(MiniGameSdkTest, WithoutAPlatformRequestsFailAtOnce) {
    MiniGamePlatform::SetCurrent(nullptr);
    WXSdkInstance wx;
    int failed = 0;
    // No frame runs before the check, so the failure has to come from inside Login.
    wx.Login({}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(wx.HasVideo());
}

TEST_F(MiniGameSdkTest, AnAnswerAfterTheChannelIsGoneIsDropped) {
    int answered = 0;
    {
        WXSdkInstance wx;
        platform.answers = {R"({"ok":true})"};
        wx.Login([&] { ++answered; }, [&] { ++answered; });
    }
    // The answer is still queued when the channel is destroyed; these frames deliver it, and
    // neither callback may run.
    Frames(3);
    EXPECT_EQ(answered, 0);
}

}  // namespace
}  // namespace SdkTest
