#pragma once

#include <glm/glm.hpp>

namespace Engine {

// Axis-aligned box: in a mesh's local space, or in world space for a renderer's bounds.
struct MeshBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
};

}  // namespace Engine
