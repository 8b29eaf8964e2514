#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace Engine {

// Base of the trigger volumes. A collider takes part in overlap tests while it is enabled and its object
// is active in the hierarchy; the Physics system sends OnTriggerEnter / OnTriggerExit to every enabled
// component of both objects when a pair starts or stops overlapping. A pair raises events only when at
// least one of its two colliders is a trigger (there is no collision response in this engine, so
// colliders are triggers unless told otherwise).
class Collider : public Component {
public:
    enum class Shape { Box, Sphere };

    ~Collider() override;

    Shape shape() const { return m_shape; }
    bool isTrigger() const { return m_isTrigger; }
    void setIsTrigger(bool trigger) { m_isTrigger = trigger; }

    // World-space axis-aligned box around the volume, following the transform.
    Bounds bounds() const;
    // Centre of the volume in world space.
    glm::vec3 worldCenter() const;

    // Exact test of the two volumes (oriented box against oriented box, sphere against box, sphere
    // against sphere); ignores enabled and active state.
    bool Intersects(const Collider& other) const;
    bool IntersectsSphere(const glm::vec3& center, float radius) const;

protected:
    explicit Collider(Shape shape);
    // Subclasses call this when their own shape parameters change.
    void MarkShapeDirty() { m_shapeDirty = true; }

    // The volume in world space. Boxes use center, axes (unit) and half; spheres center and radius.
    struct WorldShape {
        glm::vec3 center{0.0f};
        glm::vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        glm::vec3 half{0.0f};
        float radius = 0.0f;
        Bounds aabb;
    };
    virtual void ComputeWorldShape(WorldShape& out) const = 0;

private:
    friend class Physics;
    // Cached per transform version; recomputed only after the object (or an ancestor) moved.
    const WorldShape& world() const;

    Shape m_shape;
    bool m_isTrigger = true;
    mutable bool m_shapeDirty = true;
    mutable uint64_t m_worldVersion = 0;
    mutable WorldShape m_world;
};

}  // namespace Engine
