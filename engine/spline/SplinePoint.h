#pragma once

#include <glm/glm.hpp>

namespace Engine {

// One control point of a spline. Positions and tangents are points (the tangents are the Bezier handles
// before and after the point; Catmull-Rom and linear curves ignore them); normal is the up direction the
// curve's frame leans toward at this point; size scales cross-sections (road width) and colour tints them.
struct SplinePoint {
    glm::vec3 position{0.0f};
    glm::vec3 tangent{0.0f};
    glm::vec3 tangent2{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float size = 1.0f;
    glm::vec4 color{1.0f};
};

}  // namespace Engine
