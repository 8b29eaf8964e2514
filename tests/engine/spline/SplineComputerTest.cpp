/*
 * Tests SplineComputer against shapes whose answers are known in closed form: straight lines,
 * quarter circles and a closed square. Percent is checked as distance along the curve over total
 * length, and the queries for position, length, travel and projection have to agree on that
 * measure. The fixture's helpers build a spline from points and rebuild it at once, so most tests
 * start from a finished curve. The last test instead leaves edits pending, to see when a rebuild
 * happens and how often.
 */
#include "engine/spline/SplineComputer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Sets the position alone; normal and tangents keep their defaults, which give an up of +Y on the
// straight line tests.
SplinePoint At(const glm::vec3& p) {
    SplinePoint s;
    s.position = p;
    return s;
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class SplineComputerTest : public TestSupport::EngineFixture {
protected:
    // The type is set before the points and the curve is built here, so callers get a spline with
    // no build pending from these calls.
    SplineComputer* Make(std::vector<SplinePoint> points,
                         SplineComputer::Type type = SplineComputer::Type::CatmullRom) {
        auto* c = GameObject::Create("Spline")->AddComponent<SplineComputer>();
        c->setType(type);
        c->SetPoints(std::move(points));
        c->Rebuild();
        return c;
    }
    // Unevenly spaced points on the Z axis, 0 to 100.
    SplineComputer* Line(SplineComputer::Type type = SplineComputer::Type::CatmullRom) {
        // The gaps are 10, 25 and 65 units, so a percent taken from point indices would show up as
        // wrong: a third of the way is z = 33.3 by distance but z = 10 by index.
        return Make({At({0, 0, 0}), At({0, 0, 10}), At({0, 0, 35}), At({0, 0, 100})}, type);
    }
    // A quarter circle of the given radius in the XZ plane, from +Z round to +X.
    static std::vector<SplinePoint> Arc(float radius, int points) {
        std::vector<SplinePoint> out;
        for (int i = 0; i < points; ++i) {
            // Dividing by points - 1 puts the last point exactly at 90 degrees, so at least two
            // points are needed. Five points stand 22.5 degrees apart.
            const double a = kPi / 2 * i / (points - 1);
            out.push_back(At({radius * std::sin(a), 0, radius * std::cos(a)}));
        }
        return out;
    }
};

// On a line of length 100, percent p must lie at z = 100 p whatever the interpolation type. The
// same p has to come back from DistanceToPercent, and EvaluateDistance must give the same
// position.
TEST_F(SplineComputerTest, StraightLineEvaluatesOnTheLineWithPercentAsDistanceOverLength) {
    for (auto type : {SplineComputer::Type::CatmullRom, SplineComputer::Type::Linear}) {
        SCOPED_TRACE(static_cast<int>(type));
        SplineComputer* c = Line(type);
        EXPECT_NEAR(c->CalculateLength(), 100.0, 1e-3);
        EXPECT_NEAR(c->CalculateLength(0.25, 0.75), 50.0, 1e-3);
        for (double p : {0.0, 0.05, 0.1, 0.3333, 0.5, 0.77, 0.999, 1.0}) {
            SCOPED_TRACE(p);
            SplineSample s = c->Evaluate(p);
            ExpectNear(s.position, {0, 0, static_cast<float>(100 * p)}, 2e-4f);
            ExpectNear(s.forward, {0, 0, 1}, 1e-4f);
            ExpectNear(s.up, {0, 1, 0}, 1e-4f);
            ExpectNear(s.right, {1, 0, 0}, 1e-4f);
            EXPECT_DOUBLE_EQ(s.percent, p);
            EXPECT_NEAR(c->DistanceToPercent(100 * p), p, 1e-9);
            ExpectNear(c->EvaluateDistance(100 * p).position, s.position, 1e-4f);
        }
        // Out of range clamps on an open spline.
        ExpectNear(c->EvaluatePosition(-0.5), {0, 0, 0}, 1e-4f);
        ExpectNear(c->EvaluatePosition(1.5), {0, 0, 100}, 1e-4f);
    }
}

TEST_F(SplineComputerTest, QuarterCircleLengthAndMidpoint) {
    const float r = 50.0f;
    // About 78.54 units for r = 50. Catmull-Rom only approximates a circle, so the length may be
    // off by 0.5 percent, or about 0.39 units.
    const double quarter = kPi / 2 * r;
    SplineComputer* cr = Make(Arc(r, 5));
    EXPECT_NEAR(cr->CalculateLength(), quarter, quarter * 0.005);
    const glm::vec3 mid = cr->EvaluatePosition(0.5);
    EXPECT_NEAR(glm::length(mid), r, r * 0.005);
    EXPECT_NEAR(mid.x, mid.z, 0.05f) << "half the arc length is at 45 degrees";

    // Bezier: the two handles of a quarter circle sit 0.5523 r along the tangents.
    const float k = 0.5523f * r;
    SplinePoint a = At({0, 0, r});
    // Tangents are positions in the same space as the point, not offsets from it, hence the r in
    // z. tangent2 is the handle leaving a point and tangent the one arriving at it.
    a.tangent2 = {k, 0, r};
    SplinePoint b = At({r, 0, 0});
    b.tangent = {r, 0, k};
    SplineComputer* bz = Make({a, b}, SplineComputer::Type::Bezier);
    bz->setSampleRate(40);
    EXPECT_NEAR(bz->CalculateLength(), quarter, quarter * 0.001);
    EXPECT_NEAR(glm::length(bz->EvaluatePosition(0.5)), r, r * 0.001);
    // The curve leaves along the line from a to its handle, +X, and arrives along the line from
    // b's handle to b, -Z.
    ExpectNear(bz->Evaluate(0.0).forward, {1, 0, 0}, 1e-3f);
    ExpectNear(bz->Evaluate(1.0).forward, {0, 0, -1}, 1e-3f);
}

TEST_F(SplineComputerTest, FrameIsOrthonormalAndFollowsTheCurve) {
    SplinePoint tilted = At({20, 10, 60});
    tilted.normal = glm::normalize(glm::vec3(1, 1, 0));
    SplineComputer* c = Make({At({0, 0, 0}), At({0, 5, 30}), tilted, At({50, 0, 90})});
    for (double p : {0.0, 0.2, 0.5, 0.8, 1.0}) {
        SCOPED_TRACE(p);
        SplineSample s = c->Evaluate(p);
        EXPECT_NEAR(glm::length(s.forward), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(s.forward, s.up), 0.0f, 1e-4f);
        // The order of the cross product fixes the handedness: up +Y and forward +Z give right +X.
        ExpectNear(s.right, glm::cross(s.up, s.forward), 1e-4f);
        // Forward points where the curve goes next.
        const double q = std::min(p + 1e-3, 1.0), o = std::max(p - 1e-3, 0.0);
        // At either end q or o is clamped, which makes the chord one-sided: for p = 0 it runs from
        // 0 to 0.001. A dot product above 0.999 allows about 2.5 degrees between chord and
        // forward.
        const glm::vec3 chord = glm::normalize(c->EvaluatePosition(q) - c->EvaluatePosition(o));
        EXPECT_GT(glm::dot(chord, s.forward), 0.999f);
        // The rotation matches the frame the way a Transform reads it.
        ExpectNear(s.rotation() * glm::vec3(0, 0, 1), s.forward, 1e-4f);
        ExpectNear(s.rotation() * glm::vec3(1, 0, 0), s.right, 1e-4f);
    }
    // Percent goes by distance, so an inner point has no round value to ask for; Project finds it
    // from the position.
    const SplineSample atTilted = c->Evaluate(c->Project(tilted.position));
    ExpectNear(atTilted.position, tilted.position, 1e-2f);
    EXPECT_GT(atTilted.up.x, 0.3f) << "leans toward the tilted normal";
    // The tilt belongs to the third point and must not reach the start, whose own normal is the
    // default.
    EXPECT_NEAR(c->Evaluate(0.0).up.x, 0.0f, 1e-4f);
}

TEST_F(SplineComputerTest, TravelForwardBackwardClampedOrWrapped) {
    SplineComputer* c = Line();
    struct Case {
        double start, distance;
        SplineDirection dir;
        double expected;
    };
    // On 100 units a distance of 25 is 0.25 percent units, so 0.9 forward would give 1.15 and
    // stops at 1. A start outside the range is clamped even for distance 0, and a negative
    // distance reverses the direction: 0.3 less 0.1 is 0.2.
    const std::vector<Case> cases = {
        {0.0, 25, SplineDirection::Forward, 0.25}, {0.5, 25, SplineDirection::Backward, 0.25},
        {0.9, 25, SplineDirection::Forward, 1.0},  {0.1, 25, SplineDirection::Backward, 0.0},
        {1.0, 10, SplineDirection::Forward, 1.0},  {0.0, 10, SplineDirection::Backward, 0.0},
        {1.4, 0, SplineDirection::Forward, 1.0},   {0.3, -10, SplineDirection::Forward, 0.2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.start);
        EXPECT_NEAR(c->Travel(k.start, k.distance, k.dir), k.expected, 1e-9);
    }
    // A closed spline goes round.
    SplineComputer* ring = Make(Arc(10, 4));
    // Replaces the arc with a square of side 10. Closing it adds the edge from the last point back
    // to the first, which makes the length 40 instead of 30.
    ring->SetPoints({At({0, 0, 0}), At({10, 0, 0}), At({10, 0, 10}), At({0, 0, 10})});
    ring->setType(SplineComputer::Type::Linear);
    ring->setClosed(true);
    EXPECT_NEAR(ring->CalculateLength(), 40.0, 1e-4);
    // 8 of 40 units is 0.2, so 0.9 goes to 1.1 and wraps to 0.1; the backward case below goes from
    // 0.1 to -0.1 and wraps to 0.9.
    EXPECT_NEAR(ring->Travel(0.9, 8), 0.1, 1e-9);
    EXPECT_NEAR(ring->Travel(0.1, 8, SplineDirection::Backward), 0.9, 1e-9);
    ExpectNear(ring->EvaluatePosition(1.0), ring->EvaluatePosition(0.0), 1e-4f);
    // 0.875 of 40 is 35 units, 5 into the closing edge from (0, 0, 10) to the origin.
    ExpectNear(ring->EvaluatePosition(0.875), {0, 0, 5}, 1e-4f);
}

TEST_F(SplineComputerTest, ProjectFindsTheNearestPercent) {
    SplineComputer* line = Line();
    // The sideways offset of 3 and 5 does not shift the result, as the nearest point on the line
    // shares the z of 42.
    EXPECT_NEAR(line->Project({3, 5, 42}), 0.42, 1e-4);
    EXPECT_NEAR(line->Project({0, 0, -20}), 0.0, 1e-9);
    EXPECT_NEAR(line->Project({0, 0, 500}), 1.0, 1e-9);
    // The nearest point of the whole line is at 0.8, so the search has to stop at the upper bound
    // of 0.5.
    EXPECT_NEAR(line->Project({0, 0, 80}, 0.0, 0.5), 0.5, 1e-9) << "searched only within the range";

    const float r = 50.0f;
    SplineComputer* arc = Make(Arc(r, 4));
    // A point outside the arc at 30 degrees projects to a third of the way along.
    const glm::vec3 outside(1.2f * r * std::sin(kPi / 6), 3.0f, 1.2f * r * std::cos(kPi / 6));
    const double p = arc->Project(outside);
    EXPECT_NEAR(p, 1.0 / 3.0, 0.01);
    // And it is the nearest of any evaluated point.
    const float best = glm::length(arc->EvaluatePosition(p) - outside);
    // The slack of 1e-3 covers the projection being slightly less exact than one of the 201
    // positions tried.
    for (int i = 0; i <= 200; ++i)
        EXPECT_LE(best, glm::length(arc->EvaluatePosition(i / 200.0) - outside) + 1e-3f);
}

TEST_F(SplineComputerTest, WorldSpacePointsIgnoreTheTransformLocalSpacePointsMoveWithIt) {
    SplineComputer* world = Line();
    world->transform()->setPosition({100, 0, 0});
    ExpectNear(world->EvaluatePosition(1.0), {0, 0, 100}, 1e-4f);
    ExpectNear(world->GetPoint(3).position, {0, 0, 100}, 1e-4f);

    auto* local = GameObject::Create("Local")->AddComponent<SplineComputer>();
    local->setSpace(SplineComputer::Space::Local);
    // The space argument says which frame the given coordinates are in; it is separate from the
    // component's own space set above. Calls that leave it out, as further down, work in world
    // coordinates.
    local->SetPoints({At({-5, 0, 0}), At({5, 0, 0})}, SplineComputer::Space::Local);
    local->transform()->setPosition({0, 0, 20});
    local->transform()->setEulerAngles({0, 90, 0});  // local +X now points along world -Z
    // Local -X points along world +Z after the turn, so -5 lands at 20 + 5 = 25.
    ExpectNear(local->EvaluatePosition(0.0), {0, 0, 25}, 1e-4f);
    ExpectNear(local->EvaluatePosition(1.0), {0, 0, 15}, 1e-4f);
    ExpectNear(local->GetPoint(1).position, {0, 0, 15}, 1e-4f);
    ExpectNear(local->GetPoint(1, SplineComputer::Space::Local).position, {5, 0, 0}, 1e-4f);
    // World-space setters are converted into the transform's frame.
    local->SetPoint(1, At({0, 0, 30}));
    // World z = 30 is 10 beyond the transform's z = 20, and world +Z is local -X, hence -10. The
    // length is then from -5 to -10, 5 units.
    ExpectNear(local->GetPoint(1, SplineComputer::Space::Local).position, {-10, 0, 0}, 1e-4f);
    EXPECT_NEAR(local->CalculateLength(), 5.0, 1e-4);
    // Switching space keeps the points in place.
    local->setSpace(SplineComputer::Space::World);
    // Moving the transform shows that the points have let go of it: still held as local, the end
    // point would now be at z = 10.
    local->transform()->setPosition({0, 0, 0});
    ExpectNear(local->EvaluatePosition(1.0), {0, 0, 30}, 1e-4f);
}

TEST_F(SplineComputerTest, EditsRebuildLazilyAndRaiseOnRebuild) {
    auto* c = GameObject::Create("Spline")->AddComponent<SplineComputer>();
    int rebuilds = 0;
    c->onRebuild.Add([&] { ++rebuilds; });
    // Empty and single-point splines answer without failing.
    EXPECT_EQ(c->CalculateLength(), 0.0);
    // With no points at all, the transform's own position is the answer.
    ExpectNear(c->EvaluatePosition(0.5), c->transform()->position(), 1e-6f);
    c->SetPoint(0, At({1, 2, 3}));
    ExpectNear(c->EvaluatePosition(0.7), {1, 2, 3}, 1e-6f);
    // One point has no length to travel along, so the start percent comes back unchanged.
    EXPECT_EQ(c->Travel(0.4, 10), 0.4);

    c->SetPoint(2, At({0, 0, 50}));  // past the end: grows, filling the gap with the same point
    EXPECT_EQ(c->GetPointCount(), 3);
    ExpectNear(c->GetPoint(1).position, {0, 0, 50}, 1e-6f);
    EXPECT_TRUE(c->needsRebuild());
    // The queries above may have rebuilt already, so the counts below are relative to this one.
    const int before = rebuilds;
    // Points 1 and 2 coincide and add no length, which leaves the distance from (1, 2, 3) to (0,
    // 0, 50).
    EXPECT_NEAR(c->CalculateLength(), glm::length(glm::vec3(1, 2, -47)), 1e-3);  // a query rebuilds
    EXPECT_EQ(rebuilds, before + 1);
    EXPECT_FALSE(c->RebuildIfNeeded());

    // Two edits in the same frame must cost a single rebuild, so the count ends at before + 2. The
    // points then lie at z = 3, 8 and 13, 10 units in all.
    c->SetPointPosition(1, {1, 2, 8});
    c->SetPointPosition(2, {1, 2, 13});
    Frames(1);  // pending edits are built by the end of the frame
    EXPECT_FALSE(c->needsRebuild());
    EXPECT_EQ(rebuilds, before + 2);
    EXPECT_NEAR(c->CalculateLength(), 10.0, 1e-3);

    TestSupport::LogCapture log;
    // Each call uses an index outside 0 to 2 and must log one error while leaving the three points
    // alone.
    c->SetPoint(-1, At({0, 0, 0}));
    c->GetPoint(7);
    c->RemovePoint(9);
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_EQ(c->GetPointCount(), 3);
    c->SetPoints({});
    // The samples of the earlier curve have to go too, or the emptied spline would still report a
    // length of 10.
    EXPECT_EQ(c->CalculateLength(), 0.0);
    EXPECT_TRUE(c->samples().empty());
}

}  // namespace
