/*
 * Parses POST answers, writes one back as JSON, and checks that texts of the wrong shape throw.
 */
#include "sdk/http/HttpPostRsp.h"

#include <gtest/gtest.h>

#include "sdk/http/XJson.h"

namespace {

using TempoDrive::HttpPostRsp;
using TempoDrive::XJson;
using TempoDrive::XJsonError;

TEST(HttpPostRspTest, ReadsThePlatformsAnswerWithItsWireSpellings) {
    // The wire key is succesResult with one s, unlike successResult in the GET answer; spelling it
    // the usual way would lose the data. A null errResult is accepted.
    const auto ok = XJson::FromJson<HttpPostRsp>(
        R"({"success":true,"succesResult":{"data":"{\"ret\":\"ok\"}","header":{"Date":"x"},"statusCode":200},)"
        R"("errResult":null})");
    EXPECT_TRUE(ok.success);
    EXPECT_EQ(ok.succesResult.data, R"({"ret":"ok"})");
    EXPECT_EQ(ok.succesResult.header.at("Date"), "x");
    EXPECT_EQ(ok.succesResult.statusCode, 200);

    const auto failed =
        XJson::FromJson<HttpPostRsp>(R"({"success":false,"errResult":{"errMsg":"timeout","errno":5}})");
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.errResult.errMsg, "timeout");
    EXPECT_EQ(failed.errResult.errNo, 5);

    // Writing fills in the block that the parsed text left out, with its default values.
    EXPECT_EQ(XJson::ToJson(failed),
              R"({"success":false,"succesResult":{"data":"","header":{},"statusCode":0},)"
              R"("errResult":{"errMsg":"timeout","errno":5}})");
}

TEST(HttpPostRspTest, AnswersOfTheWrongShapeThrowAClearError) {
    // A missing key is forgiven, but a value of the wrong type throws, even one level down as in
    // statusCode.
    for (const std::string text :
         {"", "[]", R"({"success":"yes"})", R"({"succesResult":{"statusCode":"x"}})"})
        EXPECT_THROW(XJson::FromJson<HttpPostRsp>(text), XJsonError) << text;
}

}  // namespace
