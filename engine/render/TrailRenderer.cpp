/*
 * Ages the trail's points, drops expired ones from the front and appends the transform's position
 * at the back, once per LateUpdate.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

void TrailRenderer::Step(float dt) {
    for (Point& p : m_points)
        p.age += dt;
    // Points are appended in time order, so the oldest are in front and the first live one ends
    // the expired run. With time at 5, a point aged exactly 5 goes.
    auto firstAlive =
        std::find_if(m_points.begin(), m_points.end(), [&](const Point& p) { return p.age < time; });
    m_points.erase(m_points.begin(), firstAlive);
    // Existing points still age out while emitting is off.
    if (!emitting || !transform())
        return;
    glm::vec3 here = transform()->position();
    if (m_points.empty() || glm::distance(m_points.back().position, here) >= minVertexDistance)
        m_points.push_back(Point{here, 0.0f});
}

MeshBounds TrailRenderer::worldBounds() const {
    if (m_points.empty())
        return Renderer::worldBounds();
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // Widths 1 and 0 pad each point by 0.5 on every axis.
    const float half = std::max(startWidth, endWidth) * 0.5f;
    for (const Point& p : m_points) {
        lo = glm::min(lo, p.position - glm::vec3(half));
        hi = glm::max(hi, p.position + glm::vec3(half));
    }
    return MeshBounds{lo, hi};
}

void TrailRenderer::LateUpdate() {
    Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    m_points.clear();
}

}  // namespace Engine
