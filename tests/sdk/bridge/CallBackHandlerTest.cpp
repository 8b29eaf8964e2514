/*
 * Exercises the registry that pairs a callback id with the handler awaiting its answer. Make
 * registers a handler, and Run passes the data to it and forgets the id. The registry is static
 * and shared by the tests, so TearDown empties it.
 */
#include "sdk/bridge/CallBackHandler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace TempoDrive;

class RecordingHandler : public CallBackHandler {
public:
    explicit RecordingHandler(std::vector<std::string>* answers) : m_answers(answers) {}

protected:
    void OnExecute(const std::string& data) override { m_answers->push_back(data); }

private:
    // Borrowed: the vector has to outlive the last Run that can reach this handler.
    std::vector<std::string>* m_answers;
};

class CallBackHandlerTest : public ::testing::Test {
protected:
    void TearDown() override { CallBackHandler::ClearAll(); }
};

TEST_F(CallBackHandlerTest, EachAnswerReachesItsOwnHandlerOnceInAnyOrder) {
    std::vector<std::string> first, second;
    auto a = CallBackHandler::Make<RecordingHandler>(&first);
    auto b = CallBackHandler::Make<RecordingHandler>(&second);
    // Compares the two ids with each other, so the starting number does not matter.
    EXPECT_EQ(b->GetCallBackID(), a->GetCallBackID() + 1);
    EXPECT_EQ(CallBackHandler::PendingCount(), 2u);

    EXPECT_TRUE(CallBackHandler::Run(b->GetCallBackID(), "to b"));
    EXPECT_TRUE(CallBackHandler::Run(a->GetCallBackID(), "to a"));
    EXPECT_FALSE(CallBackHandler::Run(a->GetCallBackID(), "again"));  // answered already: dropped
    EXPECT_FALSE(CallBackHandler::Run(-5, "nobody"));

    EXPECT_EQ(first, std::vector<std::string>{"to a"});
    EXPECT_EQ(second, std::vector<std::string>{"to b"});
    EXPECT_EQ(CallBackHandler::PendingCount(), 0u);
}

TEST_F(CallBackHandlerTest, AHandlerHeldOnlyByTheRegistryLivesThroughItsAnswer) {
    std::vector<std::string> answers;
    // The pointer from Make dies with this statement; afterwards only the registry owns the
    // handler.
    const int64_t id = CallBackHandler::Make<RecordingHandler>(&answers)->GetCallBackID();
    EXPECT_TRUE(CallBackHandler::Run(id, "late"));
    EXPECT_EQ(answers, std::vector<std::string>{"late"});
}

}  // namespace
