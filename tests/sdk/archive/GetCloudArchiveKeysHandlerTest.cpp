/*
 * Runs JSON answers for the key listing against freshly registered handlers and expects either the
 * key list or the error text, after which the id is no longer accepted.
 */
#include "sdk/archive/GetCloudArchiveKeysHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ArchiveTest {
namespace {

using namespace TempoDrive;

class GetCloudArchiveKeysHandlerTest : public ::testing::Test {
protected:
    void TearDown() override { CallBackHandler::ClearAll(); }
};

TEST_F(GetCloudArchiveKeysHandlerTest, RunsOneActionByTheAnswerThenIsGone) {
    using Keys = std::vector<ArchiveKeyInfo>;
    struct Case {
        const char* answer;
        // An empty list and nullopt differ: an answer without Keys succeeds with an empty list,
        // while nullopt means that the success action must not run.
        std::optional<Keys> keys;
        std::string error;  // a prefix
    };
    // The text [] is valid JSON, so it fails on the absent IsSuccess and not on parsing.
    const Case cases[] = {
        {R"({"IsSuccess":true,"Keys":[{"key":"a","version":2},{"key":"b","version":9}]})",
         Keys{{"a", 2}, {"b", 9}}, ""},
        {R"({"IsSuccess":true})", Keys{}, ""},
        {R"({"IsSuccess":false,"Ret":"no storage"})", std::nullopt, "no storage"},
        {R"({"IsSuccess":true,"Keys":{"a":1}})", std::nullopt, "云存档应答无法读取："},
        {"[]", std::nullopt, "云存档应答无法读取：缺少 IsSuccess"},
    };
    for (const Case& c : cases) {
        std::optional<Keys> keys;
        std::optional<std::string> error;
        auto handler = CallBackHandler::Make<GetCloudArchiveKeysHandler>(
            [&](const Keys& k) { keys = k; }, [&](const std::string& e) { error = e; });
        const int64_t id = handler->GetCallBackID();
        // From here on only the id is left to reach the handler.
        handler.reset();
        EXPECT_TRUE(CallBackHandler::Run(id, c.answer)) << c.answer;
        EXPECT_EQ(keys, c.keys) << c.answer;
        if (!c.keys) {
            ASSERT_TRUE(error) << c.answer;
            EXPECT_EQ(error->rfind(c.error, 0), 0u) << *error;
        }
        EXPECT_FALSE(CallBackHandler::Run(id, c.answer)) << "answers once";
    }
}

}  // namespace
}  // namespace ArchiveTest
