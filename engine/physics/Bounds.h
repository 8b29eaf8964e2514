#pragma once

#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned box in world space, kept as centre and half extents.
class Bounds {
public:
    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size) : m_center(center), m_extents(size * 0.5f) {}

    const glm::vec3& center() const { return m_center; }
    const glm::vec3& extents() const { return m_extents; }
    glm::vec3 size() const { return m_extents * 2.0f; }
    glm::vec3 min() const { return m_center - m_extents; }
    glm::vec3 max() const { return m_center + m_extents; }
    void setCenter(const glm::vec3& c) { m_center = c; }
    void setExtents(const glm::vec3& e) { m_extents = e; }

    // Touching boxes count as intersecting, like touching volumes count as overlapping.
    bool Intersects(const Bounds& o) const {
        const glm::vec3 d = glm::abs(m_center - o.m_center);
        const glm::vec3 r = m_extents + o.m_extents;
        return d.x <= r.x && d.y <= r.y && d.z <= r.z;
    }
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - m_center);
        return d.x <= m_extents.x && d.y <= m_extents.y && d.z <= m_extents.z;
    }

private:
    glm::vec3 m_center{0.0f};
    glm::vec3 m_extents{0.0f};
};

}  // namespace Engine
