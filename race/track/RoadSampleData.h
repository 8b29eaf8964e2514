#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class SplineComputer;
}

namespace TempoDrive {

// Time table of a road: where a vehicle crossing the whole spline at uniform speed in clipLength seconds
// stands at each physics step, so a song time maps to a road position with two look-ups and a blend.
class RoadSampleData {
public:
    struct Point {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    RoadSampleData() = default;
    // Samples spline at every physics step from 0 up to the first step past clipLength (seconds).
    // A null spline gives an empty table; a clipLength of 0 or less samples the spline's end only.
    RoadSampleData(Engine::SplineComputer* spline, float clipLength);

    // Blends the two samples around time (seconds); clamped to the first and last sample. An empty table
    // gives the origin and no rotation.
    void EvaluatePositionRotation(float time, glm::vec3& position, glm::quat& rotation) const;
    glm::vec3 EvaluatePosition(float time) const;

    std::vector<Point> Points;
    float ClipLength = 0.0f;
    float RoadLength = 0.0f;
    // Song time of the last sample: the first physics step past ClipLength.
    float SampleTime = 0.0f;
    int SampleCount = 0;
    Point LastPoint;
};

}  // namespace TempoDrive
