/*
 * Samples a straight road at the physics step and checks the resulting table of positions and
 * rotations. The constructor takes the road and the clip length, and the evaluation methods then
 * look up a time in the finished table. The tests cover the size of the table, times outside its
 * range, and a null road or a clip of zero length.
 */
#include "race/track/RoadSampleData.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/race/track/TrackTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

class RoadSampleDataTest : public TestSupport::EngineFixture {};

TEST_F(RoadSampleDataTest, SamplesEveryPhysicsStepUpToTheFirstStepPastTheClip) {
    Engine::SplineComputer* road = TrackTests::StraightRoad(1500.0f);
    const RoadSampleData data(road, 20.0f);
    const float step = Engine::Time::fixedDeltaTime();
    EXPECT_FLOAT_EQ(data.RoadLength, 1500.0f);
    EXPECT_FLOAT_EQ(data.ClipLength, 20.0f);
    // Together with the next check this pins SampleTime to the first step beyond the clip.
    EXPECT_GT(data.SampleTime, 20.0f);
    EXPECT_LE(data.SampleTime - step, 20.0f);
    EXPECT_EQ(data.SampleCount, static_cast<int>(data.Points.size()));
    // At a step of 0.02 s, 20 s hold 1000 steps; the sample at 0 and the one past the end make
    // 1002. The tolerance of 1 allows for rounding in the step times.
    EXPECT_NEAR(data.SampleCount, 1002, 1);
    // Uniform speed: sample k stands k x 75 x step units along (until the clip ends).
    EXPECT_NEAR(data.Points[400].position.z, 400 * 75.0f * step, 1e-2f);
    EXPECT_NEAR(data.LastPoint.position.z, 1500.0f, 1e-3f);
}

TEST_F(RoadSampleDataTest, EvaluationIsClampedToTheFirstAndLastSample) {
    Engine::SplineComputer* road = TrackTests::StraightRoad(1500.0f);
    const RoadSampleData data(road, 20.0f);
    glm::vec3 position;
    glm::quat rotation;
    for (float time : {0.0f, -3.0f}) {
        data.EvaluatePositionRotation(time, position, rotation);
        // Exact equality holds because a clamped time returns the stored sample itself.
        EXPECT_EQ(position, data.Points.front().position) << time;
        EXPECT_EQ(rotation, data.Points.front().rotation) << time;
    }
    for (float time : {data.SampleTime, data.SampleTime + 0.01f, 500.0f}) {
        data.EvaluatePositionRotation(time, position, rotation);
        EXPECT_EQ(position, data.LastPoint.position) << time;
    }
    // Inside, the position is within one sample (75 x 0.02 units) of the uniform one.
    for (float time : {0.01f, 5.0f, 10.37f, 19.9f})
        EXPECT_NEAR(data.EvaluatePosition(time).z, 75.0f * time, 1.5f) << time;
    // The road's frame: forward along +Z.
    data.EvaluatePositionRotation(7.0f, position, rotation);
    // Rotating the +Z axis by the sampled rotation gives the direction of travel.
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
}

TEST_F(RoadSampleDataTest, DegenerateInputGivesAUsableTable) {
    const RoadSampleData empty(nullptr, 10.0f);
    // A null road leaves the table empty, and evaluation then has to return the origin.
    EXPECT_EQ(empty.SampleCount, 0);
    EXPECT_EQ(empty.EvaluatePosition(3.0f), glm::vec3(0.0f));

    Engine::SplineComputer* road = TrackTests::StraightRoad(100.0f);
    const RoadSampleData noClip(road, 0.0f);
    ASSERT_GE(noClip.SampleCount, 1);
    // With no clip to spread the road over, time 0 already stands at the road's end.
    EXPECT_NEAR(noClip.EvaluatePosition(0.0f).z, 100.0f, 1e-3f);
}

}  // namespace
