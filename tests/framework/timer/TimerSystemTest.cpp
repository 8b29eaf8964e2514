/*
 * Checks a scheduler that runs time tasks, due after a span of time, and frame tasks, due after a
 * number of checks. Tests add tasks, step frames on a simulated clock and compare the recorded
 * runs; a count of 0 makes a task repeat until it is deleted. The scheduler is a shared instance:
 * Init with an interval lets it run tasks on a background thread, and Reset stops that and drops
 * the tasks.
 */
#include "framework/timer/TimerSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "tests/support/GameFixture.h"

using NimbusFramework::TimerSystem;
using NimbusFramework::TimeUnit;

namespace {

class TimerSystemTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        timers = TimerSystem::Instance();
        // This is in Unix milliseconds, the scale GetMillisecondsTime uses too, so Elapsed can
        // subtract one from the other.
        start = static_cast<double>(Engine::Time::unixMillis());
    }
    // Milliseconds since the test began, as the scheduler last sampled them.
    double Elapsed() const { return timers->GetMillisecondsTime() - start; }

    TimerSystem* timers = nullptr;
    double start = 0;
};

TEST_F(TimerSystemTest, ATaskWithACountRunsThatManyTimesOnePeriodApartThenIsGone) {
    std::vector<double> runs;
    const int id =
        timers->AddTimeTask([&](int) { runs.push_back(Elapsed()); }, 100, TimeUnit::Millisecond, 3);
    EXPECT_EQ(id, 1);
    Frames(40);
    ASSERT_EQ(runs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(runs[i], 100.0 * (i + 1));
        EXPECT_LT(runs[i], 100.0 * (i + 1) + 17.0);  // within the frame that reaches the due time
    }
    // The task has used up its count and is gone, so there is nothing left to replace.
    EXPECT_FALSE(timers->ReplaceTimeTask(
        id, [](int) {}, 10, TimeUnit::Millisecond, 1));
    // The finished task's id 1 is not handed out again; numbering restarts only after a Reset.
    EXPECT_EQ(timers->AddTimeTask([](int) {}, 1, TimeUnit::Second, 1), 2);
}

TEST_F(TimerSystemTest, ARepeatingTaskKeepsItsPhaseAfterAStall) {
    int runs = 0;
    timers->AddTimeTask([&](int) { ++runs; }, 100, TimeUnit::Millisecond, 0);
    Frames(12);  // 200 ms
    EXPECT_EQ(runs, 2);

    clock().Advance(1.0);  // the game hangs for a second
    std::vector<int> perFrame;
    for (int frame = 0; frame < 20; ++frame) {
        const int before = runs;
        Frames(1);
        perFrame.push_back(runs - before);
    }
    // Catching up happens one run per frame, never in a burst, and ends on the original grid:
    // one run for every whole period since the start.
    for (int n : perFrame)
        EXPECT_LE(n, 1);
    EXPECT_EQ(perFrame.front(), 1);
    // About 0.2 s + 1 s + 0.33 s have passed, which makes 15 whole periods: 2 runs before the
    // stall and 13 within these 20 frames. At one run per frame, 20 frames are enough to clear the
    // backlog.
    EXPECT_EQ(runs, static_cast<int>(Elapsed() / 100.0));
}

TEST_F(TimerSystemTest, SecondsAreConvertedAndAnUnknownUnitIsLoggedAndTakenAsMilliseconds) {
    std::vector<std::string> log;
    timers->SetLog([&](const std::string& line) { log.push_back(line); });
    double secondRun = -1, oddRun = -1;
    timers->AddTimeTask([&](int) { secondRun = Elapsed(); }, 0.5, TimeUnit::Second, 1);
    timers->AddTimeTask([&](int) { oddRun = Elapsed(); }, 50, static_cast<TimeUnit>(9), 1);
    // The line is logged by AddTimeTask itself, before a frame has run; the 50 then counts as 50
    // ms.
    EXPECT_EQ(log, (std::vector<std::string>{"Add Task TimeUnit Type Error..."}));
    Frames(40);
    EXPECT_GE(secondRun, 500.0);
    EXPECT_LT(secondRun, 517.0);
    EXPECT_GE(oddRun, 50.0);
    EXPECT_LT(oddRun, 67.0);
}

TEST_F(TimerSystemTest, FrameTasksRunByCheckCount) {
    std::vector<std::string> calls;
    timers->AddFrameTask([&](int) { calls.push_back("d0@" + std::to_string(timers->frameCount())); }, 0, 1);
    timers->AddFrameTask([&](int) { calls.push_back("d1@" + std::to_string(timers->frameCount())); }, 1, 1);
    timers->AddFrameTask([&](int) { calls.push_back("d2@" + std::to_string(timers->frameCount())); }, 2, 2);
    // Read before the frames run, so the expected numbers hold wherever the counter stands.
    const int base = timers->frameCount();
    Frames(5);
    const auto at = [&](int n) { return "@" + std::to_string(base + n); };
    // Delays of 0 and 1 both run at the first check. A delay of 2 runs at the second check and
    // repeats two checks later, at the fourth.
    EXPECT_EQ(calls, (std::vector<std::string>{"d0" + at(1), "d1" + at(1), "d2" + at(2), "d2" + at(4)}));
}

TEST_F(TimerSystemTest, DeletionsApplyAfterTheChecksOfTheirFrame) {
    int outside = 0, self = 0;
    const int a = timers->AddTimeTask([&](int) { ++outside; }, 0, TimeUnit::Millisecond, 0);
    timers->DeleteTimeTask(a);  // still due in the next check
    timers->AddFrameTask(
        [&](int tid) {
            if (++self == 2)
                timers->DeleteFrameTask(tid);  // cancel from inside its own callback
        },
        1, 0);
    // Both tasks repeat without limit, so over six frames only the deletions can hold them to
    // these counts. The first was deleted before its first check yet still runs once, because
    // deletions are applied after that frame's checks.
    Frames(6);
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(self, 2);
}

TEST_F(TimerSystemTest, AFailingCallbackIsLoggedAndTheTaskGoesOn) {
    std::vector<std::string> log;
    timers->SetLog([&](const std::string& line) { log.push_back(line); });
    int runs = 0;
    timers->AddFrameTask(
        [&](int) {
            ++runs;
            throw std::runtime_error("callback failed");
        },
        1, 3);
    Frames(5);
    EXPECT_EQ(runs, 3);
    // Each throw uses up one run of the count and logs the exception's text, so three runs give
    // three lines and the last two frames add none.
    EXPECT_EQ(log, (std::vector<std::string>(3, "callback failed")));
}

TEST_F(TimerSystemTest, ATaskReplacedInItsOwnCallbackKeepsTheReplacement) {
    std::vector<std::string> calls;
    const int id = timers->AddTimeTask(
        [&](int tid) {
            calls.push_back("first");
            // This is the task's only run, after which it would be removed. The replacement takes
            // over the same id and has to survive that removal, then run twice, 50 ms apart.
            timers->ReplaceTimeTask(
                tid, [&](int) { calls.push_back("second"); }, 50, TimeUnit::Millisecond, 2);
        },
        10, TimeUnit::Millisecond, 1);
    Frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_FALSE(timers->ReplaceTimeTask(
        id, [](int) {}, 1, TimeUnit::Millisecond, 1));
}

TEST_F(TimerSystemTest, ResetForgetsTasksIdsAndTheLog) {
    int runs = 0;
    timers->AddTimeTask([&](int) { ++runs; }, 0, TimeUnit::Millisecond, 0);
    timers->AddFrameTask([&](int) { ++runs; }, 0, 0);
    // Both tasks would run at the first check, so clearing them before a frame runs leaves the
    // counter at 0. The id counter starts again at 1 as well.
    timers->Reset();
    Frames(3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(timers->AddFrameTask([](int) {}, 0, 1), 1);
}

TEST_F(TimerSystemTest, ABackgroundIntervalRunsTasksWithoutFrames) {
    timers->Init(5);
    // The callback writes these from another thread while the test reads them, so they have to be
    // atomic.
    std::atomic<int> runs{0};
    std::atomic<bool> offMainThread{false};
    const auto mainThread = std::this_thread::get_id();
    timers->AddTimeTask(
        [&](int) {
            offMainThread = std::this_thread::get_id() != mainThread;
            ++runs;
        },
        0, TimeUnit::Millisecond, 1);
    // No frames run here, so only the background thread can run the task. The wait gives up after
    // 400 rounds of 5 ms, about 2 s.
    for (int i = 0; i < 400 && runs == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // This has to come before the test ends, because the callback holds references to its local
    // variables.
    timers->Reset();  // stops the background thread
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(offMainThread);
}

TEST_F(TimerSystemTest, DatePartsAreTakenFromTheLastSampleInLocalTime) {
    const char* oldTz = std::getenv("TZ");
    // The text is copied because the pointer from getenv may no longer be valid after setenv
    // changes the variable.
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    clock().setWallStart(1772874303000LL);  // 2026-03-07 (a Saturday) 09:05:03 UTC
    // The date getters read the scheduler's last sample and not the clock, so a frame has to run
    // after the clock is set.
    Frames(1);
    EXPECT_EQ(timers->GetLocalTimeStr(), "09:05:03");
    EXPECT_EQ(timers->GetYear(), 2026);
    EXPECT_EQ(timers->GetMonth(), 3);
    EXPECT_EQ(timers->GetDay(), 7);
    EXPECT_EQ(timers->GetWeek(), 6);
    // A variable that was not set before is removed again, so later tests find the environment as
    // it was; tzset then makes the C library read it anew.
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
