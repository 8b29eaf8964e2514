/*
 * Sends blocking POST requests to a local server and checks the body that comes back, or the empty
 * text and the log line after a failure. No frames have to be run for an answer.
 */
#include "sdk/http/HttpUtil.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace {

using TempoDrive::HttpUtil;

class HttpUtilTest : public TestSupport::GameFixture {
protected:
    TestSupport::LocalHttpServer server;
};

TEST_F(HttpUtilTest, PostBlocksUntilTheAnswerAndReturnsItsBody) {
    server.Echo("/echo");
    EXPECT_EQ(HttpUtil::Post(server.url("/echo"), R"({"k":1})", 5), R"({"k":1})");
    ASSERT_EQ(server.requests("/echo").size(), 1u);
    EXPECT_EQ(server.requests("/echo")[0].header("Content-Type"), "application/json");
}

TEST_F(HttpUtilTest, FailuresAndTimeOutsReturnAnEmptyTextAndLogTheReason) {
    server.Post("/broken", [](const auto&, auto& res) {
        res.status = 500;
        res.body = "error page";
    });
    // The answer is held back for 3 seconds while the call below allows 1, so the time-out comes
    // first.
    server.Post("/stall", [](const auto&, auto& res) { res.delaySeconds = 3.0; });
    TestSupport::LogCapture log;
    EXPECT_EQ(HttpUtil::Post(server.url("/broken"), "{}", 5), "");
    EXPECT_EQ(HttpUtil::Post(server.url("/stall"), "{}", 1), "");
    // The caller gets the same empty text for an error status and a time-out; the log is where the
    // reason shows.
    EXPECT_EQ(log.Count("HttpUtil.Post 失败"), 2);
    EXPECT_TRUE(log.Contains("500"));
}

}  // namespace
