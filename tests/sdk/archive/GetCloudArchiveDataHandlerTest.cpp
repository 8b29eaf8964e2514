/*
 * Feeds JSON answers to a registered handler by its id and checks which of its two actions runs.
 * Each answer in the table gets a fresh handler, and the slot or error text it leaves behind is
 * compared with the expected one.
 */
#include "sdk/archive/GetCloudArchiveDataHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ArchiveTest {
namespace {

using namespace TempoDrive;

class GetCloudArchiveDataHandlerTest : public ::testing::Test {
protected:
    // Handlers are registered globally, so one left by a failed assertion would still be there for
    // the next test.
    void TearDown() override { CallBackHandler::ClearAll(); }
};

TEST_F(GetCloudArchiveDataHandlerTest, RunsOneActionByTheAnswerThenIsGone) {
    struct Case {
        const char* answer;
        std::optional<CloudArchiveGetDateResult> slot;
        std::string error;  // a prefix
    };
    const Case cases[] = {
        {R"({"IsSuccess":true,"Key":"k","Version":3,"Content":"c","Ret":""})",
         CloudArchiveGetDateResult{"k", 3, "c"}, ""},
        {R"({"IsSuccess":true,"Key":"k"})", CloudArchiveGetDateResult{"k", 0, ""}, ""},
        {R"({"IsSuccess":false,"Ret":"storage full"})", std::nullopt, "storage full"},
        {R"({"Ret":"?"})", std::nullopt, "云存档应答无法读取：缺少 IsSuccess"},
        {R"({"IsSuccess":true,"Version":"x"})", std::nullopt, "云存档应答无法读取："},
        {"not json", std::nullopt, "云存档应答无法读取："},
    };
    for (const Case& c : cases) {
        std::optional<CloudArchiveGetDateResult> slot;
        std::optional<std::string> error;
        auto handler = CallBackHandler::Make<GetCloudArchiveDataHandler>(
            [&](const CloudArchiveGetDateResult& r) { slot = r; }, [&](const std::string& e) { error = e; });
        // The id is taken before the local pointer is dropped; Run then works only if the registry
        // itself keeps the handler alive.
        const int64_t id = handler->GetCallBackID();
        handler.reset();
        EXPECT_TRUE(CallBackHandler::Run(id, c.answer)) << c.answer;
        EXPECT_EQ(slot, c.slot) << c.answer;
        if (c.slot) {
            EXPECT_FALSE(error) << c.answer;
        } else {
            ASSERT_TRUE(error) << c.answer;
            // rfind from position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(error->rfind(c.error, 0), 0u) << *error;
        }
        EXPECT_FALSE(CallBackHandler::Run(id, c.answer)) << "answers once";
    }
}

}  // namespace
}  // namespace ArchiveTest
