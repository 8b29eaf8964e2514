#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace Engine {

// Position, rotation and scale relative to the parent; world values are derived on demand and cached.
// Children are kept in sibling order by the owning GameObject.
class Transform : public Component {
public:
    Transform();

    Transform* parent() const { return m_parent; }
    // Reparents. worldPositionStays keeps the world position, rotation and scale; otherwise the local
    // values are kept. A null parent moves the object to the root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Finds a descendant by a "/"-separated path of child names ("Image/TxtName"); null when missing.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;

    const glm::vec3& localPosition() const { return m_localPosition; }
    const glm::quat& localRotation() const { return m_localRotation; }
    const glm::vec3& localScale() const { return m_localScale; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& r);
    void setLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;  // degrees
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& r);
    glm::vec3 eulerAngles() const;  // degrees
    void setEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;  // +Z
    glm::vec3 up() const;       // +Y
    glm::vec3 right() const;    // +X

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Incremented on every change of this transform or an ancestor; lets caches notice movement.
    uint64_t version() const;

protected:
    void MarkDirty();

private:
    friend class GameObject;
    std::vector<std::unique_ptr<GameObject>>* SiblingVector() const;
    Transform* m_parent = nullptr;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable glm::mat4 m_world{1.0f};
    mutable bool m_worldDirty = true;
    uint64_t m_version = 1;
};

}  // namespace Engine
