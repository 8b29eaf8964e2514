/*
 * Supplies the box shape for Collider: the setters store a local centre and size, and
 * ComputeWorldShape turns them into a world-space oriented box with its enclosing axis-aligned
 * bounds.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

BoxCollider::BoxCollider() : Collider(Shape::Box) {}

BoxCollider::BoxCollider(const glm::vec3& center, const glm::vec3& size) : Collider(Shape::Box) {
    setCenter(center);
    setSize(size);
}

void BoxCollider::setCenter(const glm::vec3& c) {
    m_center = c;
    MarkShapeDirty();
}

void BoxCollider::setSize(const glm::vec3& s) {
    m_size = glm::abs(s);
    MarkShapeDirty();
}

// A size of 2 under a scale of 3 gives a column of length 3 and a half extent of 3. Each axis adds
// its absolute components times its half extent to the bounds, so a unit-half box turned 45
// degrees about z reaches about 1.414 along x.
void BoxCollider::ComputeWorldShape(WorldShape& out) const {
    const Transform* t = transform();
    const glm::mat4& m = t->localToWorldMatrix();
    out.center = glm::vec3(m * glm::vec4(m_center, 1.0f));
    const glm::quat rot = t->rotation();
    glm::vec3 ext(0.0f);
    for (int i = 0; i < 3; ++i) {
        // A column of the matrix is the local axis scaled by the lossy scale along it.
        const glm::vec3 col(m[i]);
        const float len = glm::length(col);
        glm::vec3 unit(0.0f);
        unit[i] = 1.0f;
        out.axis[i] = len > 1e-12f ? col / len : rot * unit;  // flattened axis: keep its direction
        out.half[i] = 0.5f * m_size[i] * len;
        ext += glm::abs(out.axis[i]) * out.half[i];
    }
    out.radius = 0.0f;
    out.aabb.setCenter(out.center);
    out.aabb.setExtents(ext);
}

}  // namespace Engine
