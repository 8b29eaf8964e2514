/*
 * Checks a counter that is fed time steps by hand and answers true on the call that completes a
 * period.
 */
#include "framework/timer/TimeScript.h"

#include <gtest/gtest.h>

#include <vector>

using NimbusFramework::TimeScript;

namespace {

std::vector<bool> Feed(TimeScript& t, int calls, float step) {
    std::vector<bool> out;
    for (int i = 0; i < calls; ++i)
        out.push_back(t.CountTime(step));
    return out;
}

TEST(TimeScriptTest, ALoopOfThreePeriodsReportsEachAndThenStops) {
    TimeScript t;
    t.StartCountTime(2.0f, true, 3);
    // With a 2 s period and 1 s steps, calls 2, 4 and 6 complete a period; the last two show that
    // a finished count stays silent.
    EXPECT_EQ(Feed(t, 8, 1.0f), (std::vector<bool>{false, true, false, true, false, true, false, false}));
    EXPECT_FALSE(t.isRuning);

    // A restart counts its periods afresh.
    t.StartCountTime(1.0f, true, 2);
    EXPECT_EQ(Feed(t, 3, 1.0f), (std::vector<bool>{true, true, false}));
}

TEST(TimeScriptTest, PauseHoldsTheCountAndEndlessLoopsKeepRunning) {
    TimeScript t;
    t.StartCountTime(1.0f, true, -1);
    t.CountTime(0.5f);
    t.IsPause(true);
    EXPECT_FALSE(t.CountTime(5.0f));
    EXPECT_FLOAT_EQ(t.currTime, 0.5f);
    t.IsPause(false);
    // The 0.5 s held during the pause still counts, so the first step completes the period.
    EXPECT_EQ(Feed(t, 5, 0.5f), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(t.isRuning);

    // Without looping, one period is reported even though the count is 0.
    t.StartCountTime(1.0f, false, 0);
    EXPECT_EQ(Feed(t, 2, 1.0f), (std::vector<bool>{true, false}));
}

}  // namespace
