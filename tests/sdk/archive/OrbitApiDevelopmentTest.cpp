/*
 * Drives the development login and the user API calls behind it against a local HTTP server. The
 * first call causes a login; calls made meanwhile wait for its answer and then go out with the ids
 * and the token it returned. A failed login fails the waiting call instead. The log is captured
 * along the way, because password and token must not appear in it, and the generated user name
 * must stay the same across calls and a reopened preference store.
 */
#include "sdk/archive/OrbitApiDevelopment.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "sdk/archive/OrbitApiSettings.h"
#include "sdk/http/OrbitApiResponse.h"
#include "tests/sdk/facade/SdkFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace ArchiveTest {
namespace {

using namespace TempoDrive;
using nlohmann::json;

constexpr const char* kPassword = "dev-pass-5521";
constexpr const char* kToken = "user-token-93ac01";
constexpr const char* kLogin = "/user/login/platform_login";

class OrbitApiDevelopmentTest : public SdkTest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        UseChannel(AppChannel::Test);
        // A fixed device id makes the generated user name predictable up to its time stamp.
        SdkDeviceInfo::SetDeviceUniqueIdentifier("device-1");
        OrbitApiSettings settings;
        settings.userApiEndpoint = server.url("/user");
        settings.developmentPassword = kPassword;
        OrbitApiSettings::SetOverride(settings);
        // user_id 42, the token and account_id 7 from this answer must come back in the calls that
        // follow the login.
        server.Post(kLogin, [](const auto&, auto& res) {
            res.body = json{{"ret", "ok"},
                            {"data",
                             {{"open_id", "open-1"},
                              {"user", {{"user_id", 42}, {"user_token", kToken}}},
                              {"account_id", 7},
                              {"account_info", {{"nick", "dev"}}}}}}
                           .dump();
        });
        server.Post("/user/profile/get", [](const auto& req, auto& res) {
            res.body = json{{"ret", "ok"}, {"echo", json::parse(req.body)}}.dump();
        });
    }
    void TearDown() override {
        OrbitApiSettings::ClearOverride();
        SdkFixture::TearDown();
    }

    // The callbacks fill this through a reference, so it must stay alive until the call has been
    // answered.
    struct Outcome {
        std::optional<OrbitApiResponse> response;
        std::optional<std::string> error;
        bool done() const { return response || error; }
    };
    void Call(OrbitApiDevelopment& api, const std::string& route, const std::string& body, Outcome& out) {
        api.OrbitApi_User(
            route, body, [&out](const OrbitApiResponse& r) { out.response = r; },
            [&out](const std::string& e) { out.error = e; });
    }

    // As a member of the fixture the server outlives the api objects, which are locals of the test
    // bodies.
    TestSupport::LocalHttpServer server;
};

TEST_F(OrbitApiDevelopmentTest, LogsInOnceThenCallsTheUserApiWithItsToken) {
    TestSupport::LogCapture log;
    OrbitApiDevelopment api;
    Outcome first, second;
    Call(api, "profile/get", R"({"field":1})", first);
    // The leading slash and the empty body are both accepted: the URL is the same as for the first
    // call, and data becomes an empty object.
    Call(api, "/profile/get", "", second);  // made while the login is under way
    ASSERT_TRUE(WaitReal([&] { return first.done() && second.done(); }));
    ASSERT_TRUE(first.response) << first.error.value_or("");
    ASSERT_TRUE(second.response) << second.error.value_or("");
    // Two calls but one login: the second has to join the login under way instead of starting its
    // own.
    EXPECT_EQ(server.requestCount(kLogin), 1);

    const json login = json::parse(server.requests(kLogin).at(0).body);
    EXPECT_EQ(login["channel_id"], 20);
    EXPECT_EQ(login["data"]["plug"], 1);
    EXPECT_EQ(login["data"]["info"]["password"], kPassword);
    EXPECT_TRUE(std::regex_match(login["data"]["info"]["username"].get<std::string>(),
                                 std::regex(R"(test_dev_device-1_\d{16})")));

    const auto calls = server.requests("/user/profile/get");
    ASSERT_EQ(calls.size(), 2u);
    // Both waiting calls go out together once logged in, so the server may see them in either order.
    json withData = json::parse(calls[0].body);
    json empty = json::parse(calls[1].body);
    // Only the call made with an empty body has empty data, which tells the two requests apart.
    if (withData["data"].empty())
        std::swap(withData, empty);
    EXPECT_EQ(withData, (json{{"channel_id", 20},
                              {"user_id", 42},
                              {"user_token", kToken},
                              {"account_id", 7},
                              {"data", {{"field", 1}}}}));
    EXPECT_EQ(empty["data"], json::object());
    EXPECT_EQ(api.openId(), "open-1");

    EXPECT_TRUE(log.Contains("登录成功:"));
    EXPECT_EQ(log.Count("<color=#26b2f3>[Orbit API] 请求:" + server.url("/user/profile/get")), 2);
    // The count is 2 and not 3, because the login's answer is not logged in this form.
    EXPECT_EQ(log.Count("<color=#50d67c>[Orbit API] 响应成功:"), 2);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
        if (line.text.find("[Orbit API]") != std::string::npos) {
            // The closing tag has 8 characters. A line that gets here contains the 11 characters
            // of [Orbit API], so size() - 8 cannot wrap below zero.
            EXPECT_EQ(line.text.substr(line.text.size() - 8), "</color>") << line.text;
            // The request is logged with its token member masked, not left out, so the line still
            // shows that a token was sent.
            EXPECT_NE(line.text.find("\"user_token\":\"***\""), std::string::npos) << line.text;
        }
    }
}

TEST_F(OrbitApiDevelopmentTest, AFailedLoginIsLoggedAndFailsTheWaitingCall) {
    struct Case {
        const char* label;
        int status;
        const char* body;
        std::string logged;  // a prefix of the error line
    };
    // 204 fails by its status just as 500 does. The 200 answers fail by their content: no JSON, a
    // ret other than ok, or a user without a token.
    const Case cases[] = {
        {"server error", 500, "down", "登录失败 state code:500"},
        {"no content", 204, "", "登录失败 state code:204"},
        {"not JSON", 200, "<html>", "登录失败 "},
        {"refused", 200, R"({"ret":"bad_password","data":null})", "登录失败 "},
        {"no token", 200, R"({"ret":"ok","data":{"user":{"user_id":1}}})", "登录失败 "},
    };
    for (const Case& c : cases) {
        // This replaces the login handler from SetUp. The case is captured by value because the
        // handler stays registered after the loop has moved on.
        server.Post(kLogin, [c](const auto&, auto& res) {
            res.status = c.status;
            res.body = c.body;
        });
        TestSupport::LogCapture log;
        // A new object in each pass holds no token, so each case has to log in from the start.
        OrbitApiDevelopment api;
        Outcome out;
        Call(api, "profile/get", "{}", out);
        ASSERT_TRUE(WaitReal([&] { return out.done(); })) << c.label;
        ASSERT_TRUE(out.error) << c.label;
        EXPECT_EQ(out.error->rfind(c.logged, 0), 0u) << c.label << ": " << *out.error;
        EXPECT_TRUE(log.Contains(c.logged)) << c.label;
        EXPECT_FALSE(api.HasToken()) << c.label;
        // Without a token the waiting call must not be sent at all, not even to be refused by the
        // server.
        EXPECT_EQ(server.requestCount("/user/profile/get"), 0) << c.label;
    }
}

TEST_F(OrbitApiDevelopmentTest, AFailedCallIsLoggedInTheFailureColour) {
    TestSupport::LogCapture log;
    OrbitApiDevelopment api;
    Outcome out;
    // The login succeeds, but the server has no handler for this route, so it is the call itself
    // that fails.
    Call(api, "missing/route", "{}", out);
    ASSERT_TRUE(WaitReal([&] { return out.done(); }));
    ASSERT_TRUE(out.error);
    EXPECT_TRUE(log.Contains("<color=#e84033>[Orbit API] 响应失败：" + server.url("/user/missing/route")));

    Outcome bad;
    Call(api, "profile/get", "{not json", bad);
    // There is no wait here: the body is parsed before anything is sent, and the error comes
    // before Call returns.
    ASSERT_TRUE(bad.error) << "refused at once";
    EXPECT_EQ(server.requestCount("/user/profile/get"), 0);
}

TEST_F(OrbitApiDevelopmentTest, TheMadeUpUserNameIsKeptForThisDevice) {
    const std::string name = OrbitApiDevelopment::DevelopmentUserName();
    std::smatch stamp;
    // The 16 digits are split into 12 for date, hour and minute and two pairs for the seconds; at
    // second 7 the stamp ends in 0707.
    ASSERT_TRUE(std::regex_match(name, stamp, std::regex(R"(test_dev_device-1_(\d{12})(\d\d)(\d\d))")));
    EXPECT_EQ(stamp[2], stamp[3]) << "yyyyMMddHHmmssss writes the seconds twice";
    // 120 frames are two seconds of game time, enough to change the stamp if the name were built
    // again from that clock.
    Frames(120);
    EXPECT_EQ(OrbitApiDevelopment::DevelopmentUserName(), name);
    ReopenPreferences();
    // After reopening, the name can be equal only if it had been stored.
    EXPECT_EQ(OrbitApiDevelopment::DevelopmentUserName(), name);

    // Starting from a copy of the current settings keeps the endpoint and password from SetUp. The
    // configured name then wins over the stored one.
    OrbitApiSettings configured = OrbitApiSettings::Current();
    configured.developmentUserName = "alice";
    OrbitApiSettings::SetOverride(configured);
    EXPECT_EQ(OrbitApiDevelopment::DevelopmentUserName(), "alice");
}

}  // namespace
}  // namespace ArchiveTest
