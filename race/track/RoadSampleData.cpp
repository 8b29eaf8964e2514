/*
 * Turns a spline into a table of poses, one per physics step, and reads poses back by time. The
 * constructor fills the table; the evaluate methods pick two neighbouring entries and blend them.
 * The step itself is not stored, so fixedDeltaTime must be the same when reading as when building,
 * or times and entries no longer match.
 */
#include "race/track/RoadSampleData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/spline/SplineComputer.h"

namespace TempoDrive {

RoadSampleData::RoadSampleData(Engine::SplineComputer* spline, float clipLength) : ClipLength(clipLength) {
    if (!spline)
        return;
    spline->RebuildIfNeeded();
    const float length = static_cast<float>(spline->CalculateLength());
    const float step = Engine::Time::fixedDeltaTime();
    RoadLength = length;
    Points.reserve(clipLength > 0.0f ? static_cast<size_t>(clipLength / step) + 2 : 2);
    // Percent is the normalised arc length, so the sample at distance L x f is the one at percent f.
    Engine::SplineSample s;
    float t = 0.0f;
    while (true) {
        // The clamp puts the sample past clipLength exactly at the road's end.
        const float fraction = clipLength > 0.0f ? std::clamp(t / clipLength, 0.0f, 1.0f) : 1.0f;
        spline->Evaluate(length > 0.0f ? static_cast<double>(length * fraction) / length : 0.0, s);
        Points.push_back(Point{s.position, s.rotation()});
        // Tested after the push, so the table includes one sample beyond clipLength. With 1 s and
        // a step of 0.25 the times are 0, 0.25, 0.5, 0.75, 1 and 1.25: six samples and a
        // SampleTime of 1.25.
        if (t > clipLength)
            break;
        t += step;
    }
    SampleTime = t;
    SampleCount = static_cast<int>(Points.size());
    LastPoint = Points.back();
}

void RoadSampleData::EvaluatePositionRotation(float time, glm::vec3& position, glm::quat& rotation) const {
    if (Points.empty()) {
        position = glm::vec3(0.0f);
        rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    const float step = Engine::Time::fixedDeltaTime();
    const float ratio = SampleTime > 0.0f ? std::clamp(time / SampleTime, 0.0f, 1.0f) : 1.0f;
    const float u = ratio * static_cast<float>(SampleCount);
    const int last = SampleCount - 1;
    const int a = std::clamp(static_cast<int>(std::ceil(u)), 0, last);
    const int b = std::clamp(static_cast<int>(u), 0, last);
    const float from = static_cast<float>(b) * step;
    const float to = static_cast<float>(a) * step;
    // When both indices name the same entry the interval is empty; f stays 0, which avoids
    // dividing by zero and returns that entry.
    const float f = to != from ? std::clamp((time - from) / (to - from), 0.0f, 1.0f) : 0.0f;
    position = glm::mix(Points[b].position, Points[a].position, f);
    rotation = glm::slerp(Points[b].rotation, Points[a].rotation, f);
}

glm::vec3 RoadSampleData::EvaluatePosition(float time) const {
    glm::vec3 position;
    glm::quat rotation;
    EvaluatePositionRotation(time, position, rotation);
    return position;
}

}  // namespace TempoDrive
