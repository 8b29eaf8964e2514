#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere volume: center in the object's local space, radius scaled by the largest axis of the
// transform's lossy scale (a sphere stays a sphere under non-uniform scale).
class SphereCollider : public Collider {
public:
    SphereCollider();
    SphereCollider(const glm::vec3& center, float radius);

    const glm::vec3& center() const { return m_center; }
    float radius() const { return m_radius; }
    void setCenter(const glm::vec3& c);
    // A negative radius is taken by its magnitude.
    void setRadius(float r);
    // Radius in world units.
    float worldRadius() const;

protected:
    void ComputeWorldShape(WorldShape& out) const override;

private:
    glm::vec3 m_center{0.0f};
    float m_radius = 0.5f;
};

}  // namespace Engine
