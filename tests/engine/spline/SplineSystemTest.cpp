/*
 * Checks the shared system that advances followers on fixed steps: it has to survive a runtime
 * reset and cope with followers that vanish or stop while it is stepping them. Both tests use a
 * road of 100 units at speed 50, so one step of 0.02 s is 1 unit, or percent 0.01.
 */
#include "engine/spline/SplineSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class SplineSystemTest : public TestSupport::EngineFixture {
protected:
    SplineFollower* MakeFollower() {
        auto* road = GameObject::Create("Road")->AddComponent<SplineComputer>();
        road->SetPoints({SplinePoint{{0, 0, 0}}, SplinePoint{{0, 0, 100}}});
        auto* f = GameObject::Create("Rig")->AddComponent<SplineFollower>();
        f->setSpline(road);
        f->setFollowSpeed(50);
        f->Restart(0.0);
        return f;
    }
};

TEST_F(SplineSystemTest, FollowersKeepMovingAfterTheRuntimeIsReplaced) {
    clock().setFrameSeconds(0.02);
    SplineFollower* first = MakeFollower();
    Frames(11);  // 10 fixed steps
    EXPECT_NEAR(first->percent(), 0.1, 1e-6);
    EXPECT_EQ(SplineSystem::Instance().followerCount(), 1u);

    // The reset discards the objects behind first, so that pointer is not used again. The new
    // clock keeps the 0.02 s step, so 11 frames again mean percent 0.1.
    Runtime::Reset(std::make_unique<SimulatedClock>(0.02));
    EXPECT_EQ(SplineSystem::Instance().followerCount(), 0u) << "the old scene's followers are gone";
    SplineFollower* second = MakeFollower();
    Frames(11);
    EXPECT_NEAR(second->percent(), 0.1, 1e-6) << "moved once per step in the new runtime, not twice or never";
    EXPECT_EQ(SplineSystem::Instance().followerCount(), 1u);
}

TEST_F(SplineSystemTest, AFollowerMayDestroyOrStopOthersFromItsEndEvent) {
    clock().setFrameSeconds(0.02);
    SplineFollower* a = MakeFollower();
    SplineFollower* b = MakeFollower();
    SplineFollower* c = MakeFollower();
    // 5000 * 0.02 is 100 units, the whole road.
    a->setFollowSpeed(5000);  // reaches the end in the first step
    int ends = 0;
    a->onEndReached.Add([&](double) {
        ++ends;
        Destroy(a->gameObject());           // the competitor rig removes itself at the end of its road
        b->gameObject()->SetActive(false);  // stopped before its turn in the same step
    });
    Frames(2);  // one fixed step
    EXPECT_EQ(ends, 1);
    // b is inactive but still exists, so it can be read; a must not be touched after its end
    // event.
    EXPECT_EQ(b->percent(), 0.0);
    EXPECT_NEAR(c->percent(), 0.01, 1e-6);
    Frames(5);
    EXPECT_EQ(ends, 1);
    // Only c still counts: a is destroyed and b is inactive.
    EXPECT_EQ(SplineSystem::Instance().followerCount(), 1u);
}

}  // namespace
