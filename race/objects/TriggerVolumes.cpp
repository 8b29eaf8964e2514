/*
 * Puts box and sphere colliders on objects supplied by the caller, switching each to trigger mode
 * before handing it back as the base Collider type, so callers need no concrete shape headers.
 */
#include "race/objects/TriggerVolumes.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace TempoDrive {

Engine::Collider* TriggerVolumes::AddBox(Engine::GameObject* go, const glm::vec3& center,
                                         const glm::vec3& size) {
    auto* box = go->AddComponent<Engine::BoxCollider>(center, size);
    box->setIsTrigger(true);
    return box;
}

Engine::Collider* TriggerVolumes::AddSphere(Engine::GameObject* go, const glm::vec3& center, float radius) {
    auto* sphere = go->AddComponent<Engine::SphereCollider>(center, radius);
    sphere->setIsTrigger(true);
    return sphere;
}

}  // namespace TempoDrive
