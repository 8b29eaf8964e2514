/*
 * Checks the helpers that convert between world distance, percent and position along a spline.
 * Straight roads of round length make the expected percent a plain division. The cases show which
 * queries clamp at the ends, and what a null spline returns.
 */
#include "race/track/SplineExtension.h"

#include <gtest/gtest.h>

#include "tests/race/track/TrackTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;
using Engine::SplineDirection;

namespace {

class SplineExtensionTest : public TestSupport::EngineFixture {};

TEST_F(SplineExtensionTest, DistanceQueriesRunOverTheWholeSpline) {
    Engine::SplineComputer* road = TrackTests::StraightRoad(200.0f);
    EXPECT_DOUBLE_EQ(SplineExtension::DistanceToPercent(road, 50.0), 0.25);
    // 300 / 200 = 1.5: the percent is not clamped, whereas the position at distance 500 below
    // stops at the road's end.
    EXPECT_DOUBLE_EQ(SplineExtension::DistanceToPercent(road, 300.0), 1.5);
    const Engine::SplineSample s = SplineExtension::EvaluateByDistance(road, 50.0);
    EXPECT_NEAR(s.position.z, 50.0f, 1e-4f);
    EXPECT_NEAR(s.percent, 0.25, 1e-9);
    EXPECT_NEAR(s.forward.z, 1.0f, 1e-5f);
    EXPECT_NEAR(SplineExtension::EvaluatePositionByDistance(road, 500.0).z, 200.0f, 1e-4f);

    // Points added after the last build are seen at once.
    road->SetPoint(2, Engine::SplinePoint{{0, 0, 400}});
    EXPECT_DOUBLE_EQ(SplineExtension::DistanceToPercent(road, 100.0), 0.25);
    EXPECT_EQ(SplineExtension::GetLastSplinePoint(road).position, glm::vec3(0, 0, 400));

    EXPECT_EQ(SplineExtension::DistanceToPercent(nullptr, 5.0), 0.0);
    EXPECT_EQ(SplineExtension::GetLastSplinePoint(nullptr).position, glm::vec3(0.0f));
}

TEST_F(SplineExtensionTest, TravelClampsToTheSpline) {
    Engine::SplineComputer* road = TrackTests::StraightRoad(100.0f);
    struct Case {
        double start, distance;
        SplineDirection direction;
        double expected;
    };
    // On 100 units a distance of 30 is 0.3, so 0.2 goes forward to 0.5 and backward to 0. Starts
    // outside 0 to 1 are clamped too, and a negative distance reverses the direction: 0.5 becomes
    // 0.3.
    const Case cases[] = {
        {0.2, 30.0, SplineDirection::Forward, 0.5},  {0.2, 30.0, SplineDirection::Backward, 0.0},
        {0.9, 30.0, SplineDirection::Forward, 1.0},  {1.0, 10.0, SplineDirection::Forward, 1.0},
        {0.0, 10.0, SplineDirection::Backward, 0.0}, {1.7, 0.0, SplineDirection::Forward, 1.0},
        {-0.3, 0.0, SplineDirection::Backward, 0.0}, {0.5, -20.0, SplineDirection::Forward, 0.3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SplineExtension::Travel(road, c.start, c.distance, c.direction), c.expected, 1e-9)
            << c.start << " " << c.distance;
}

}  // namespace
