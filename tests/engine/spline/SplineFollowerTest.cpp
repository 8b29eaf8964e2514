/*
 * Tests SplineFollower by counting fixed steps instead of measuring time: with frames of 0.02 s,
 * speeds and durations turn into whole numbers of steps. SetUp adds a StepCounter, Steps runs the
 * engine until that counter has advanced by n, and Road and Follower build a straight spline and a
 * follower placed at its start. The tests then compare percent, transform and event counts with
 * values worked out by hand.
 */
#include "engine/spline/SplineFollower.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Serves as the clock of these tests, as FixedUpdate runs once per fixed step.
class StepCounter : public Component {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class SplineFollowerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clock().setFrameSeconds(0.02);  // one fixed step per frame
        m_counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
        Frames(1);  // the first frame has no elapsed time
    }
    // Runs exactly n fixed steps.
    void Steps(int n) {
        const int target = m_counter->steps + n;
        // The limit of 3n + 3 frames ends the wait if steps stop coming, and the check after it
        // then fails. That check also catches a frame that ran more than one step. A failed ASSERT
        // leaves only this helper, not the calling test.
        Runtime::Instance().RunUntil([&] { return m_counter->steps >= target; }, 3 * n + 3);
        ASSERT_EQ(m_counter->steps, target);
    }
    // A straight spline along +Z from z0, `length` long.
    SplineComputer* Road(float length, float z0 = 0.0f, const char* name = "Road") {
        auto* c = GameObject::Create(name)->AddComponent<SplineComputer>();
        std::vector<SplinePoint> pts(3);
        for (int i = 0; i < 3; ++i)
            pts[i].position = {0, 0, z0 + length * i / 2.0f};
        c->SetPoints(pts);
        c->Rebuild();
        return c;
    }
    SplineFollower* Follower(SplineComputer* road) {
        auto* f = GameObject::Create("Rig")->AddComponent<SplineFollower>();
        f->setSpline(road);
        f->Restart(0.0);
        return f;
    }
    StepCounter* m_counter = nullptr;
};

TEST_F(SplineFollowerTest, UniformModeCoversSpeedTimesTimeEachFixedStepAndCarriesTheTransform) {
    SplineFollower* f = Follower(Road(100));
    f->setFollowSpeed(10);
    f->motion().offset = {3, 0};  // a lane to the right
    // The offset was changed after Follower had placed the rig, so a second Restart applies it
    // without waiting for a step.
    f->Restart(0.0);
    EXPECT_NEAR(f->transform()->position().x, 3.0f, 1e-5f) << "placed at once by Restart";
    for (int n = 1; n <= 5; ++n) {
        Steps(1);
        EXPECT_NEAR(f->travelledDistance(), 10 * 0.02 * n, 1e-4);
    }
    // With the 5 steps above this makes 50 steps of 0.2 units, 10 units in all or 0.1 of the road.
    Steps(45);
    EXPECT_NEAR(f->percent(), 0.1, 1e-6);
    EXPECT_NEAR(f->result().position.z, 10.0f, 1e-4f);
    EXPECT_NEAR(f->transform()->position().z, 10.0f, 1e-4f);
    EXPECT_NEAR(f->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(f->transform()->forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);

    // Paused: by the follow flag, by time scale 0 (no fixed step at all), or by disabling it.
    const double paused = f->percent();
    f->setFollow(false);
    Steps(10);
    EXPECT_EQ(f->percent(), paused);
    f->setFollow(true);
    Time::setTimeScale(0.0f);
    // Frames rather than Steps, since the counter stands still at time scale 0 and Steps could not
    // reach its target.
    Frames(30);
    EXPECT_EQ(f->percent(), paused);
    Time::setTimeScale(1.0f);
    f->setEnabled(false);
    Steps(10);
    EXPECT_EQ(f->percent(), paused);
    f->setEnabled(true);
    Steps(10);
    // Ten steps add 2 units to the 10 before the pause; the time spent paused is not caught up.
    EXPECT_NEAR(f->percent(), 0.12, 1e-6);

    // A negative speed travels backward and arrives at the beginning.
    f->setFollowSpeed(-100);
    int beginnings = 0;
    f->onBeginningReached.Add([&](double p) {
        ++beginnings;
        EXPECT_EQ(p, 0.0);
    });
    // At 2 units per step the 12 units back take 6 steps. The other 4 are spent at the beginning
    // and must not raise the event again.
    Steps(10);
    EXPECT_EQ(f->percent(), 0.0);
    EXPECT_EQ(beginnings, 1);
}

TEST_F(SplineFollowerTest, TimeModeReachesTheEndInFollowDurationAndFiresOnce) {
    SplineFollower* f = Follower(Road(50));
    f->setFollowMode(SplineFollower::FollowMode::Time);
    f->setFollowDuration(1.0f);  // 50 steps of 0.02 s
    std::vector<int> firedAt;
    f->onEndReached.Add([&](double p) {
        // The expected 50 relies on the counter being updated before the follower within a step;
        // it is created first, in SetUp.
        firedAt.push_back(m_counter->steps);
        EXPECT_EQ(p, 1.0);
        EXPECT_EQ(f->percent(), 1.0) << "the follower has already moved when the event fires";
    });
    const int start = m_counter->steps;
    Steps(49);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_NEAR(f->percent(), 0.98, 1e-6);
    Steps(1);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_EQ(firedAt[0] - start, 50);
    Steps(100);
    EXPECT_EQ(firedAt.size(), 1u) << "Default wrap stays at the end without firing again";

    // Restart re-arms it; a new duration applies to the whole clip range.
    f->setFollowDuration(0.5f);
    f->Restart(0.0);
    EXPECT_EQ(f->percent(), 0.0);
    // 0.5 s is 25 steps of 0.02 s for the whole road.
    Steps(25);
    EXPECT_EQ(firedAt.size(), 2u);
    EXPECT_EQ(f->percent(), 1.0);
}

TEST_F(SplineFollowerTest, WrapModesAtTheEnd) {
    // After 23 steps the follower has gone 115 units: Loop carries the extra 15 over to 0.15,
    // PingPong turns back to 0.85. After 43 steps it is 215 units: Loop has passed the end twice,
    // while PingPong has touched the end at 100 and the beginning at 200. Loop's jump back to the
    // start does not count as reaching the beginning.
    struct Case {
        SplineFollower::Wrap wrap;
        int steps;
        double percent;
        int ends, beginnings;
    };
    // 100 units at 250 units/s: 5 units per step, the end after 20 steps.
    const std::vector<Case> cases = {
        {SplineFollower::Wrap::Default, 23, 1.0, 1, 0},   {SplineFollower::Wrap::Loop, 23, 0.15, 1, 0},
        {SplineFollower::Wrap::Loop, 43, 0.15, 2, 0},     {SplineFollower::Wrap::PingPong, 23, 0.85, 1, 0},
        {SplineFollower::Wrap::PingPong, 43, 0.15, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.wrap));
        SCOPED_TRACE(k.steps);
        SplineFollower* f = Follower(Road(100));
        f->setFollowSpeed(250);
        f->setWrapMode(k.wrap);
        int ends = 0, beginnings = 0;
        f->onEndReached.Add([&](double) { ++ends; });
        f->onBeginningReached.Add([&](double) { ++beginnings; });
        Steps(k.steps);
        EXPECT_NEAR(f->percent(), k.percent, 1e-6);
        EXPECT_EQ(ends, k.ends);
        EXPECT_EQ(beginnings, k.beginnings);
        // The handlers hold references to this iteration's counters, so the follower must not live
        // on and fire into them during later cases.
        Destroy(f->gameObject());
    }
}

TEST_F(SplineFollowerTest, ClipRangeBoundsTravelAndTheTimedLap) {
    SplineFollower* f = Follower(Road(100));
    f->SetClipRange(0.2, 0.6);
    EXPECT_DOUBLE_EQ(f->percent(), 0.2) << "pulled into the new range";
    f->SetPercent(0.9);
    EXPECT_DOUBLE_EQ(f->percent(), 0.6);
    f->SetDistance(30);
    // Distance is measured from the start of the spline, not of the clip range, which would have
    // given 0.5.
    EXPECT_NEAR(f->percent(), 0.3, 1e-9);
    // 0 lies outside the clip range, so the restart begins at its lower bound.
    f->Restart(0.0);
    EXPECT_DOUBLE_EQ(f->percent(), 0.2);
    EXPECT_NEAR(f->clipLength(), 40.0, 1e-4);

    f->setFollowMode(SplineFollower::FollowMode::Time);
    f->setFollowDuration(0.4f);  // 40 units in 20 steps
    int ends = 0;
    f->onEndReached.Add([&](double p) {
        ++ends;
        EXPECT_DOUBLE_EQ(p, 0.6);
    });
    // 2 units per step for 10 steps takes the follower from z = 20 to z = 40.
    Steps(10);
    EXPECT_NEAR(f->percent(), 0.4, 1e-6);
    EXPECT_NEAR(f->transform()->position().z, 40.0f, 1e-3f);
    Steps(10);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(f->percent(), 0.6);
}

TEST_F(SplineFollowerTest, EndHandlerMovesTheFollowerOntoTheNextRoad) {
    // The idle-lap pattern: at the end of a piece, hop onto the next one and restart at 0.
    std::vector<SplineComputer*> roads = {Road(50, 0, "A"), Road(50, 50, "B"), Road(50, 100, "C")};
    SplineFollower* f = Follower(roads[0]);
    f->setFollowSpeed(100);  // 2 units per step, 25 steps a piece
    size_t current = 0;
    std::vector<int> hops;
    f->onEndReached.Add([&](double) {
        hops.push_back(m_counter->steps);
        // On the last road the handler only records the hop, so the follower stays at its end, z =
        // 150.
        if (current + 1 < roads.size()) {
            f->setSpline(roads[++current]);
            f->Rebuild();
            f->Restart(0.0);
        }
    });
    const int start = m_counter->steps;
    Steps(25);
    ASSERT_EQ(hops.size(), 1u);
    EXPECT_EQ(f->spline(), roads[1]);
    EXPECT_EQ(f->percent(), 0.0) << "the handler's restart is not overwritten by the step";
    // Each road begins where the one before ends, so the hop itself does not move the follower.
    EXPECT_NEAR(f->transform()->position().z, 50.0f, 1e-4f);
    Steps(50);
    ASSERT_EQ(hops.size(), 3u);
    EXPECT_EQ(hops[1] - start, 50);
    EXPECT_EQ(hops[2] - start, 75);
    EXPECT_NEAR(f->transform()->position().z, 150.0f, 1e-4f);

    // A destroyed road leaves the follower standing, not crashing.
    Destroy(roads[2]->gameObject());
    // These steps make the follower update while its road is gone; spline() then has to read as
    // null, not as a stale pointer.
    Steps(2);
    EXPECT_EQ(f->spline(), nullptr);
}

TEST_F(SplineFollowerTest, RebuildKeepsThePercentOnTheNewCurve) {
    SplineComputer* road = Road(100);
    SplineFollower* f = Follower(road);
    f->SetPercent(0.5);
    EXPECT_NEAR(f->transform()->position().z, 50.0f, 1e-4f);
    // The road grows to 200 units: the follower stays at half way, now at z = 100, once rebuilt.
    SplinePoint far;
    far.position = {0, 0, 200};
    road->SetPoint(2, far);
    road->SetPoint(1, SplinePoint{{0, 0, 100}});
    // Neither the road's Rebuild nor a frame has run since the edits, so this one call has to take
    // in the new curve and move the transform.
    f->Rebuild();
    EXPECT_NEAR(f->transform()->position().z, 100.0f, 1e-4f);
    EXPECT_NEAR(f->result().percent, 0.5, 1e-12);
}

}  // namespace
