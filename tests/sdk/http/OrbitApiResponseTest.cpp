/*
 * Checks the wrapper that turns a raw POST result into a status, a text and a typed body. Only
 * status 200 has its body read. A body that cannot be parsed throws from ReadBodyAs, while
 * ToResponse reports it through BodyError and the log.
 */
#include "sdk/http/OrbitApiResponse.h"

#include <gtest/gtest.h>

#include "sdk/http/XJson.h"
#include "sdk/http/XRsp.h"
#include "tests/support/LogCapture.h"

namespace {

using TempoDrive::HttpPostSuccessResult;
using TempoDrive::OrbitApiResponse;
using TempoDrive::XJsonError;
using TempoDrive::XRsp;

// Builds a response straight from a text and a status, so no server is needed.
OrbitApiResponse Answer(std::string body, int64_t status) {
    HttpPostSuccessResult result;
    result.Data = std::move(body);
    result.StateCode = status;
    return OrbitApiResponse(result);
}

TEST(OrbitApiResponseTest, TheBodyIsReadOnlyForStatus200) {
    const auto ok = Answer(R"({"ret":"ok","result":7})", 200);
    EXPECT_TRUE(ok.IsSuccess());
    EXPECT_EQ(ok.BodyString(), R"({"ret":"ok","result":7})");
    EXPECT_EQ(ok.ReadBodyAs<XRsp<int>>().result, 7);
    const auto typed = ok.ToResponse<XRsp<int>>();
    EXPECT_TRUE(typed.HasBody());
    EXPECT_EQ(typed.Body.result, 7);

    // The body is the same good JSON as above, so the result of 0 comes from the status alone:
    // even 201 leaves Body at its default.
    const auto created = Answer(R"({"ret":"ok","result":7})", 201).ToResponse<XRsp<int>>();
    EXPECT_FALSE(created.IsSuccess());
    EXPECT_FALSE(created.HasBody());
    EXPECT_EQ(created.Body.result, 0);
    EXPECT_EQ(created.StateCode(), 201);
}

TEST(OrbitApiResponseTest, ABrokenBodyIsReportedNotPassedOffAsGood) {
    const auto broken = Answer("<html>gateway</html>", 200);
    EXPECT_THROW(broken.ReadBodyAs<XRsp<int>>(), XJsonError);
    TestSupport::LogCapture log;
    const auto typed = broken.ToResponse<XRsp<int>>();
    EXPECT_FALSE(typed.HasBody());
    EXPECT_FALSE(typed.BodyError.empty());
    EXPECT_TRUE(log.Contains("Orbit API 应答无法读取"));
}

}  // namespace
