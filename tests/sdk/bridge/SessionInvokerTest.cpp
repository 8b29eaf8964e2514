/*
 * Checks how a JSON answer that carries no id finds its waiting request. Register returns a
 * session id, ReceiveSession announces whose answer comes next, and Invoke hands the parsed text
 * to that session and uses the announcement up, so the calls must come in this order.
 */
#include "sdk/bridge/SessionInvoker.h"

#include <gtest/gtest.h>

#include "sdk/bridge/SessionCallBackResult.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace TempoDrive;

struct Keys {
    std::vector<std::string> keys;
};
// Found by nlohmann through argument-dependent lookup. A missing key or a value of the wrong type
// throws here, as 5 does where a list is due.
void from_json(const nlohmann::json& j, Keys& k) {
    j.at("keys").get_to(k.keys);
}

class SessionInvokerTest : public ::testing::Test {
protected:
    void TearDown() override { SessionInvoker::ResetForTests(); }
    static int64_t Expect(std::vector<Keys>* out) {
        return SessionInvoker::Register(
            std::make_shared<SessionCallBackResult<Keys>>([out](const Keys& k) { out->push_back(k); }));
    }
};

TEST_F(SessionInvokerTest, AnAnnouncedSessionGetsItsAnswerOnce) {
    std::vector<Keys> first, second;
    const int64_t s1 = Expect(&first);
    const int64_t s2 = Expect(&second);
    SessionInvoker::ReceiveSession(s2);
    SessionInvoker::Invoke(R"({"keys":["a","b"]})");
    SessionInvoker::Invoke(R"({"keys":["ignored"]})");  // no session announced any more
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(SessionInvoker::PendingCount(), 1u);

    SessionInvoker::ReceiveSession(s1);
    SessionInvoker::Invoke(R"({"keys":[]})");
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(SessionInvoker::PendingCount(), 0u);
}

TEST_F(SessionInvokerTest, AnAnswerThatDoesNotParseIsLoggedAndRunsNothing) {
    std::vector<Keys> answers;
    const int64_t s = Expect(&answers);
    TestSupport::LogCapture log;
    SessionInvoker::ReceiveSession(s);
    SessionInvoker::Invoke("{\"keys\": 5}");
    // Nobody registered 999. Its message is looked for by text, and the error count stays at 1 for
    // both problems together.
    SessionInvoker::ReceiveSession(999);
    SessionInvoker::Invoke("{}");
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("没有等待第999号会话的请求"));
    // The request whose answer failed to parse is used up too.
    EXPECT_EQ(SessionInvoker::PendingCount(), 0u);
}

}  // namespace
