/*
 * Turns a local centre and radius into the world-space sphere and box that the base collider
 * caches; both setters mark that cache dirty.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

SphereCollider::SphereCollider() : Collider(Shape::Sphere) {}

SphereCollider::SphereCollider(const glm::vec3& center, float radius) : Collider(Shape::Sphere) {
    setCenter(center);
    setRadius(radius);
}

void SphereCollider::setCenter(const glm::vec3& c) {
    m_center = c;
    MarkShapeDirty();
}

void SphereCollider::setRadius(float r) {
    m_radius = std::fabs(r);
    MarkShapeDirty();
}

float SphereCollider::worldRadius() const {
    return bounds().extents().x;
}

void SphereCollider::ComputeWorldShape(WorldShape& out) const {
    const Transform* t = transform();
    out.center = t->TransformPoint(m_center);
    const glm::vec3 s = glm::abs(t->lossyScale());
    // The magnitude of the scale keeps a mirrored object's radius from going negative: radius 0.5
    // under scale (1, -3, 2) gives 1.5.
    out.radius = m_radius * std::max({s.x, s.y, s.z});
    out.half = glm::vec3(out.radius);
    out.aabb.setCenter(out.center);
    out.aabb.setExtents(glm::vec3(out.radius));
}

}  // namespace Engine
