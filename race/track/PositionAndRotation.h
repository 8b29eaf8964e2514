#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace TempoDrive {

// A planned placement in world space; id is the 1-based position in its plan list.
struct PositionAndRotation {
    int id = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace TempoDrive
