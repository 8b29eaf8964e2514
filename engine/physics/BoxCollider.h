#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace Engine {

// A box volume in the object's local space: center and size, turned and scaled with the transform.
class BoxCollider : public Collider {
public:
    BoxCollider();
    BoxCollider(const glm::vec3& center, const glm::vec3& size);

    const glm::vec3& center() const { return m_center; }
    const glm::vec3& size() const { return m_size; }
    void setCenter(const glm::vec3& c);
    // Negative components are taken by their magnitude.
    void setSize(const glm::vec3& s);

protected:
    void ComputeWorldShape(WorldShape& out) const override;

private:
    glm::vec3 m_center{0.0f};
    glm::vec3 m_size{1.0f};
};

}  // namespace Engine
