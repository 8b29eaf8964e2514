/*
 * Exercises the check and assertion macros and the source location that log lines carry. Each test
 * holds a LogCapture, whose stored texts are compared with the condition and message, while stderr
 * capture and a death test cover the console form, where file and line are added. The fatal flag
 * is set through static calls and would outlive a test, so the fixture saves and restores it.
 */
#include "engine/core/Check.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

namespace {

// Evaluates to the line of the check inside Guarded, two below this one. Keep these lines
// together, because the console test searches for this number.
constexpr int kGuardLine = __LINE__ + 2;
int Guarded(int value) {
    ENGINE_CHECK_OR_RETURN_V(value >= 0, -1, "negative input");
    return value * 2;
}

void GuardedVoid(bool ok, int& calls) {
    ENGINE_CHECK_OR_RETURN(ok, "refused");
    ++calls;
}

class CheckTest : public ::testing::Test {
protected:
    void SetUp() override { wasFatal = Engine::Check::fatal(); }
    void TearDown() override { Engine::Check::SetFatal(wasFatal); }
    bool wasFatal = false;
};

TEST_F(CheckTest, ACheckOrReturnRefusesLogsItsLocationAndIsNeverFatal) {
    Engine::Check::SetFatal(true);
    TestSupport::LogCapture log;
    EXPECT_EQ(Guarded(4), 8);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(Guarded(-3), -1);
    int calls = 0;
    GuardedVoid(true, calls);
    GuardedVoid(false, calls);
    EXPECT_EQ(calls, 1);
    // Two refusals so far, Guarded(-3) and GuardedVoid(false); the passing calls add no error.
    ASSERT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("检查失败: value >= 0 (negative input)"));
    EXPECT_TRUE(log.Contains("检查失败: ok (refused)"));

    Engine::Log::SetConsole(true);
    testing::internal::CaptureStderr();
    Guarded(-1);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("@ tests/engine/core/CheckTest.cpp:" + std::to_string(kGuardLine)),
              std::string::npos)
        << console;
}

TEST_F(CheckTest, ABrokenAssertionAbortsWhenFatalAndOnlyLogsOtherwise) {
    Engine::Check::SetFatal(false);
    TestSupport::LogCapture log;
    int after = 0;
    ENGINE_ASSERT(after == 1, "not yet");
    ++after;
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("检查失败: after == 1 (not yet)"));

    // The statement runs in a child process, so the fatal flag set there leaves this process
    // unchanged. The pattern is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(
        {
            Engine::Log::SetConsole(true);
            Engine::Check::SetFatal(true);
            ENGINE_ASSERT(after == 2, "slot table");
        },
        "after == 2 \\(slot table\\) @ tests/engine/core/CheckTest.cpp");
}

TEST(LogLocationTest, WarningAndErrorLinesEndWithTheCallersFileAndLineAndSinksGetTheTextAlone) {
    TestSupport::LogCapture log;
    Engine::Log::SetConsole(true);
    Engine::Log::SetMinimumConsoleLevel(Engine::LogLevel::Info);
    testing::internal::CaptureStderr();
    Engine::Log::Info("plain");
    // The warning must stay on the next line and the error right after it, since both expected
    // locations are counted from here.
    const int line = __LINE__ + 1;
    Engine::Log::Warning("careful");
    Engine::Log::Error("broken");
    const std::string console = testing::internal::GetCapturedStderr();
    const std::string at = " @ tests/engine/core/CheckTest.cpp:";
    EXPECT_NE(console.find("[I] plain\n"), std::string::npos) << console;
    EXPECT_NE(console.find("[W] careful" + at + std::to_string(line) + "\n"), std::string::npos) << console;
    EXPECT_NE(console.find("[E] broken" + at + std::to_string(line + 1) + "\n"), std::string::npos)
        << console;
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[2].text, "broken");
}

}  // namespace
