#pragma once

#include <glm/glm.hpp>

namespace NimbusFramework {

// The vector with one coordinate zeroed: XY drops z, XZ drops y, YZ drops x.
class Vector3Extent {
public:
    static glm::vec3 XY(const glm::vec3& v) { return {v.x, v.y, 0.0f}; }
    static glm::vec3 XZ(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
    static glm::vec3 YZ(const glm::vec3& v) { return {0.0f, v.y, v.z}; }
};

}  // namespace NimbusFramework
