/*
 * Answers overlap questions between boxes and spheres in world space. Each query goes through
 * world(), which recomputes the cached shape only if the transform's version or the local shape
 * has changed. Intersects first compares the axis-aligned bounds and runs the exact test for the
 * pair of shapes only if they meet. Touching counts as overlapping throughout.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

// Separating-axis test of two oriented boxes: the three face axes of each box and the nine cross
// products of their edges. The epsilon keeps near-parallel edge pairs from producing a zero axis that
// would wrongly report a separation.
bool BoxBox(const glm::vec3& ca, const glm::vec3* aa, const glm::vec3& ha, const glm::vec3& cb,
            const glm::vec3* ab, const glm::vec3& hb) {
    constexpr float kEps = 1e-6f;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(aa[i], ab[j]);
            absR[i][j] = std::fabs(r[i][j]) + kEps;
        }
    const glm::vec3 tw = cb - ca;
    // The offset between the centres is expressed in the first box's axes, so its face tests can
    // read one component each. With aligned boxes of half extent 1, an offset of 2.5 exceeds 1 + 1
    // and separates them.
    const float t[3] = {glm::dot(tw, aa[0]), glm::dot(tw, aa[1]), glm::dot(tw, aa[2])};

    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j])
            return false;
    }
    // Tests the axis aa[i] x ab[j]. Edges i and j are perpendicular to it and add nothing, so only
    // the other two extents of each box appear. The axis is not normalised, as both sides of the
    // comparison carry the same length factor.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            const float dist = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (dist > ra + rb)
                return false;
        }
    }
    return true;
}

// Sphere against oriented box: distance from the sphere's centre to the closest point of the box.
bool SphereBox(const glm::vec3& cs, float radius, const glm::vec3& cb, const glm::vec3* ab,
               const glm::vec3& hb) {
    const glm::vec3 d = cs - cb;
    glm::vec3 closest = cb;
    // Clamping needs half extents that are not negative. For a box of half extent 1 at the origin
    // and a sphere centre at x = 3, the closest point is x = 1 and the gap 2. A centre inside the
    // box gives a gap of about 0.
    for (int i = 0; i < 3; ++i) {
        const float along = std::clamp(glm::dot(d, ab[i]), -hb[i], hb[i]);
        closest += along * ab[i];
    }
    const glm::vec3 gap = closest - cs;
    return glm::dot(gap, gap) <= radius * radius;
}

bool SphereSphere(const glm::vec3& ca, float ra, const glm::vec3& cb, float rb) {
    const glm::vec3 d = cb - ca;
    const float r = ra + rb;
    return glm::dot(d, d) <= r * r;
}

}  // namespace

// The derived part does not exist yet here, and is already gone in the destructor, so neither
// registration call may ask for the world shape.
Collider::Collider(Shape shape) : m_shape(shape) {
    Physics::Register(this);
}

Collider::~Collider() {
    Physics::Unregister(this);
}

// Without a transform the last cached shape is returned unchanged. The reference points into the
// cache, so a later recomputation changes what it shows.
const Collider::WorldShape& Collider::world() const {
    const Transform* t = transform();
    if (!t)
        return m_world;
    const uint64_t v = t->version();
    if (m_shapeDirty || v != m_worldVersion) {
        ComputeWorldShape(m_world);
        m_worldVersion = v;
        m_shapeDirty = false;
    }
    return m_world;
}

Bounds Collider::bounds() const {
    return world().aabb;
}

glm::vec3 Collider::worldCenter() const {
    return world().center;
}

bool Collider::Intersects(const Collider& other) const {
    const WorldShape& a = world();
    const WorldShape& b = other.world();
    if (!a.aabb.Intersects(b.aabb))
        return false;
    if (m_shape == Shape::Box && other.m_shape == Shape::Box)
        return BoxBox(a.center, a.axis, a.half, b.center, b.axis, b.half);
    if (m_shape == Shape::Sphere && other.m_shape == Shape::Sphere)
        return SphereSphere(a.center, a.radius, b.center, b.radius);
    if (m_shape == Shape::Sphere)
        return SphereBox(a.center, a.radius, b.center, b.axis, b.half);
    // Here this is the box and other the sphere, so the arguments swap places.
    return SphereBox(b.center, b.radius, a.center, a.axis, a.half);
}

bool Collider::IntersectsSphere(const glm::vec3& center, float radius) const {
    const WorldShape& w = world();
    if (m_shape == Shape::Sphere)
        return SphereSphere(w.center, w.radius, center, radius);
    return SphereBox(center, radius, w.center, w.axis, w.half);
}

}  // namespace Engine
