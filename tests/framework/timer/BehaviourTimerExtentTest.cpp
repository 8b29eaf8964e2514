/*
 * Checks timers that run as routines on a host component, by stepping frames and comparing
 * callback times and counts with the game clock. Adding a timer returns a handle, through which a
 * test can ask whether it still runs or have the host stop it. The waits follow scaled game time,
 * so a time scale of zero holds them.
 */
#include "framework/timer/BehaviourTimerExtent.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/GameFixture.h"

using NimbusFramework::BehaviourTimerExtent;

namespace {

class Host : public Engine::Component {};

class BehaviourTimerExtentTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    bool Running(const Engine::RoutineHandle& h) {
        return Engine::Runtime::Instance().routines().IsRunning(h);
    }
    // Runs frames until the game clock reaches t seconds.
    void RunUntil(double t) {
        // The tiny slack keeps rounding in the summed frame times from costing an extra frame.
        while (Engine::Time::time() < t - 1e-6)
            Frames(1);
    }
    Host* host = nullptr;
};

TEST_F(BehaviourTimerExtentTest, CountedTimerRunsAtDelayAndEachIntervalThenEndsAfterTheLastWait) {
    std::vector<double> runs;
    auto handle =
        BehaviourTimerExtent::AddTimer(host, 0.5f, 1.0f, 3, [&] { runs.push_back(Engine::Time::time()); });
    // Runs fall at 0.5, 1.5 and 2.5 s and the wait after the last one ends at 3.5 s, so stopping
    // at 3.45 and 3.55 s checks both sides of that end.
    RunUntil(3.45);
    ASSERT_EQ(runs.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(runs[i], 0.5 + i, 0.02) << i;
    EXPECT_TRUE(Running(handle));  // still in the wait after the last run
    RunUntil(3.55);
    EXPECT_FALSE(Running(handle));
    EXPECT_EQ(runs.size(), 3u);

    int never = 0;
    // A count of 0 ends the timer without a single run; the overload without a count is the one
    // that repeats.
    auto none = BehaviourTimerExtent::AddTimer(host, 0.0f, 1.0f, 0, [&] { ++never; });
    Frames(3);
    EXPECT_EQ(never, 0);
    EXPECT_FALSE(Running(none));
}

TEST_F(BehaviourTimerExtentTest, TimersFreezeWhileTheTimeScaleIsZero) {
    int once = 0, repeats = 0;
    BehaviourTimerExtent::AddTimer(host, 0.2f, [&] { ++once; });
    BehaviourTimerExtent::AddTimer(host, 0.0f, 0.1f, [&] { ++repeats; });
    Frames(1);
    const int repeatsBefore = repeats;
    Engine::Time::setTimeScale(0.0f);
    Frames(60);  // a second of real time
    EXPECT_EQ(once, 0);
    EXPECT_EQ(repeats, repeatsBefore);
    Engine::Time::setTimeScale(1.0f);
    // The 0.2 s delay takes 12 frames. One passed before the freeze and the 60 frozen ones add
    // nothing, so 13 more reach it.
    Frames(13);
    EXPECT_EQ(once, 1);
    EXPECT_GT(repeats, repeatsBefore);
}

TEST_F(BehaviourTimerExtentTest, ATimerStopsFromItsOwnCallbackOrWithItsObject) {
    int runs = 0;
    Engine::RoutineHandle handle;
    // The handle is captured by reference because it is assigned only when AddTimer returns; by
    // the second run, an interval later, it is set.
    handle = BehaviourTimerExtent::AddTimer(host, 0.0f, 0.1f, [&] {
        if (++runs == 2)
            host->StopRoutine(handle);
    });
    Frames(60);
    EXPECT_EQ(runs, 2);

    int orphan = 0;
    BehaviourTimerExtent::AddTimer(host, 0.1f, 0.1f, [&] { ++orphan; });
    host->gameObject()->SetActive(false);
    Frames(30);
    EXPECT_EQ(orphan, 0);
    EXPECT_FALSE(BehaviourTimerExtent::AddTimer(nullptr, 0.0f, [] {}));
}

}  // namespace
