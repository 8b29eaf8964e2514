/*
 * Checks how a positioner turns a percent or a distance along a spline into the position and
 * rotation of its transform. Explicit calls place it at once, while changes to the spline reach it
 * when a frame runs, and then only if it is enabled. The later tests use splines in Local space,
 * which move with their parent object, so the order in which things are placed within a frame
 * matters.
 */
#include "engine/spline/SplinePositioner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class SplinePositionerTest : public TestSupport::EngineFixture {
protected:
    SplineComputer* Spline(const std::vector<glm::vec3>& points, const char* name = "Road") {
        auto* c = GameObject::Create(name)->AddComponent<SplineComputer>();
        // Each index equals the current point count, so SetPoint() appends. The final Rebuild()
        // lets a test query the spline without running a frame.
        for (size_t i = 0; i < points.size(); ++i)
            c->SetPoint(static_cast<int>(i), SplinePoint{points[i]});
        c->Rebuild();
        return c;
    }
};

TEST_F(SplinePositionerTest, PlacesItsTransformAtOnceAndAgainOnEachSetPercent) {
    SplineComputer* road = Spline({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    auto* pos = GameObject::Create("Positioner")->AddComponent<SplinePositioner>();
    pos->setSpline(road);
    // No frame runs in this test, so each placement it checks has to happen inside the call
    // itself.
    pos->SetPercent(0.5);
    ExpectNear(pos->transform()->position(), {0, 0, 50}, 1e-4f);
    // Placement code shifts the transform to a lane and reads it back; the next SetPercent starts afresh.
    pos->transform()->Translate(pos->transform()->right() * 3.0f, true);
    ExpectNear(pos->transform()->position(), {3, 0, 50}, 1e-4f);
    // 60 of 100 units is percent 0.6. The x shift of 3 vanishes because the position is computed
    // from the spline and not added to the current one.
    pos->SetDistance(60);
    ExpectNear(pos->transform()->position(), {0, 0, 60}, 1e-4f);
    EXPECT_NEAR(pos->percent(), 0.6, 1e-9);

    // The offset follows the road's axes, not the turned ones: applied after the 90 degree yaw,
    // the -3 would shift z instead of x.
    pos->motion().offset = {-3, 1};
    pos->motion().rotationOffset = {0, 90, 0};
    pos->SetPercent(0.25);
    ExpectNear(pos->transform()->position(), {-3, 1, 25}, 1e-4f);
    ExpectNear(pos->transform()->forward(), {1, 0, 0}, 1e-4f);

    // Clip range bounds the percent.
    pos->SetClipRange(0.0, 0.2);
    EXPECT_DOUBLE_EQ(pos->percent(), 0.2);
    pos->SetPercent(0.9);
    EXPECT_DOUBLE_EQ(pos->percent(), 0.2);
}

TEST_F(SplinePositionerTest, FollowsRebuildsOnlyWhileEnabled) {
    SplineComputer* road = Spline({{0, 0, 0}, {0, 0, 100}});
    auto* pos = GameObject::Create("Positioner")->AddComponent<SplinePositioner>();
    pos->motion().applyRotation = false;
    pos->setSpline(road);
    pos->SetPercent(0.5);
    // The percent stays at 0.5 from here on, so z tells which road was last read: 50, 100 or 150
    // for ends at 100, 200 and 300.
    pos->setEnabled(false);
    road->SetPoint(1, SplinePoint{{0, 0, 200}});
    Frames(1);
    EXPECT_NEAR(pos->transform()->position().z, 50.0f, 1e-4f) << "disabled: left alone";
    pos->SetPercent(0.5);
    EXPECT_NEAR(pos->transform()->position().z, 100.0f, 1e-4f) << "an explicit call still places it";
    pos->setEnabled(true);
    road->SetPoint(1, SplinePoint{{0, 0, 300}});
    Frames(1);
    ExpectNear(pos->transform()->position(), {0, 0, 150}, 1e-4f);
    // With applyRotation off the rotation stays at exactly the identity; glm's constructor takes w
    // first.
    EXPECT_EQ(pos->transform()->rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(SplinePositionerTest, LateralPositionerRidesALocalSplineCarriedByAFollower) {
    clock().setFrameSeconds(0.02);
    // A road that bends to the right, a rig following it, a cross-road spline on the rig from one
    // edge to the other, and a vehicle holder placed across it (not parented to the rig).
    SplineComputer* road = Spline({{0, 0, 0}, {0, 0, 40}, {20, 0, 70}, {60, 0, 90}});
    auto* follower = GameObject::Create("Rig")->AddComponent<SplineFollower>();
    follower->setSpline(road);
    follower->setFollowSpeed(50);
    follower->Restart(0.0);
    GameObject* crossObject = GameObject::Create("CrossRoad", follower->transform());
    auto* cross = crossObject->AddComponent<SplineComputer>();
    cross->setSpace(SplineComputer::Space::Local);
    cross->SetPoints({SplinePoint{{-4.5f, 0, 0}}, SplinePoint{{4.5f, 0, 0}}}, SplineComputer::Space::Local);
    auto* lateral = GameObject::Create("Vehicle")->AddComponent<SplinePositioner>();
    lateral->motion().applyRotation = false;
    lateral->setSpline(cross);
    // Percent 1 is the right edge, local (4.5, 0, 0), the point the loop below maps through the
    // rig.
    lateral->SetPercent(1.0);
    Frames(1);
    for (int i = 0; i < 4; ++i) {
        // Twenty frames of 0.02 s at speed 50 cover about 20 units, so the samples fall on
        // different parts of the road. The rig moves 1 unit a step; a vehicle placed before the
        // rig had moved would lag by far more than the tolerance.
        Frames(20);
        SCOPED_TRACE(follower->percent());
        ExpectNear(lateral->transform()->position(), follower->transform()->TransformPoint({4.5f, 0, 0}),
                   1e-3f);
    }
    EXPECT_GT(follower->percent(), 0.5);
    // The right axis is (1, 0, 0) while heading along z and swings towards -z as the heading turns
    // to +x.
    EXPECT_LT(follower->transform()->right().z, -0.3f)
        << "the rig has turned right, so the check is not trivial";
}

TEST_F(SplinePositionerTest, APositionerCarryingItsOwnSplineDoesNotRecurse) {
    // Misconfigured on purpose: the spline is a Local-space child of the object one positioner moves, and
    // a second positioner reads it. Each rebuild moves the spline, which the second one's query sees.
    GameObject* holder = GameObject::Create("Holder");
    auto* carrier = holder->AddComponent<SplinePositioner>();
    auto* own = GameObject::Create("Own", holder->transform())->AddComponent<SplineComputer>();
    own->setSpace(SplineComputer::Space::Local);
    own->SetPoints({SplinePoint{{0, 0, 0}}, SplinePoint{{0, 0, 10}}}, SplineComputer::Space::Local);
    auto* reader = GameObject::Create("Reader")->AddComponent<SplinePositioner>();
    for (SplinePositioner* p : {carrier, reader}) {
        p->motion().applyRotation = false;
        p->setSpline(own);
        p->SetPercent(0.5);
    }
    // The spline's middle is at local z 5, so placing the holder from z 0 moves it to 5 and
    // carries that middle on to 10. Reacting to its own move without a limit would never settle.
    Frames(3);
    EXPECT_TRUE(std::isfinite(reader->transform()->position().z));
    EXPECT_GT(carrier->transform()->position().z, 0.0f)
        << "it runs away from itself, a bounded step at a time";
}

}  // namespace
