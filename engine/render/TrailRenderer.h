#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace Engine {

// A ribbon left behind its moving transform: a world-space point is added whenever the transform has moved
// `minVertexDistance` from the last one, and each point lives `time` seconds. Width and colour run from the
// newest point (start) to the oldest (end).
class TrailRenderer : public Renderer {
public:
    struct Point {
        glm::vec3 position{0.0f};
        float age = 0.0f;
    };

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool emitting = true;
    bool useUnscaledTime = false;

    // Removes every point (after a teleport, so no ribbon spans the jump).
    void Clear() { m_points.clear(); }
    // Oldest first.
    const std::vector<Point>& points() const { return m_points; }
    size_t positionCount() const { return m_points.size(); }
    // Advances by seconds and samples the transform (LateUpdate does this each frame).
    void Step(float seconds);

    MeshBounds worldBounds() const override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    std::vector<Point> m_points;
};

}  // namespace Engine
