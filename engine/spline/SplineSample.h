#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The curve at one percent: world position and an orthonormal frame (forward along the direction of
// travel, up from the points' normals, right = up x forward, so +Z forward / +Y up / +X right as on a
// Transform), the interpolated size and colour, and the spline percent (normalised arc length) it stands at.
struct SplineSample {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    float size = 1.0f;
    glm::vec4 color{1.0f};
    double percent = 0.0;

    // Rotation whose forward and up are the sample's.
    glm::quat rotation() const;
};

}  // namespace Engine
