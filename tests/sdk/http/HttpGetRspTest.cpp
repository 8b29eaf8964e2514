/*
 * Parses one successful and one failed GET answer and checks that the values land in their fields.
 */
#include "sdk/http/HttpGetRsp.h"

#include <gtest/gtest.h>

#include "sdk/http/XJson.h"

namespace {

using TempoDrive::HttpGetRsp;
using TempoDrive::XJson;

TEST(HttpGetRspTest, ReadsThePlatformsAnswerWithItsWireSpellings) {
    const auto ok = XJson::FromJson<HttpGetRsp>(
        R"({"success":true,"successResult":{"data":"1.2.3.4|5","header":{},"statusCode":200}})");
    EXPECT_TRUE(ok.success);
    EXPECT_EQ(ok.successResult.data, "1.2.3.4|5");
    EXPECT_EQ(ok.successResult.statusCode, 200);

    // The key on the wire is errno, the field is errNo. The missing successResult block must not
    // make the parse fail.
    const auto failed =
        XJson::FromJson<HttpGetRsp>(R"({"success":false,"errResult":{"errMsg":"fail","errno":-1}})");
    EXPECT_EQ(failed.errResult.errMsg, "fail");
    EXPECT_EQ(failed.errResult.errNo, -1);
}

}  // namespace
