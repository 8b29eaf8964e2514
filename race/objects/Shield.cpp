/*
 * Spins the bubble, straightens its up axis and moves the scan line, which reaches the material as
 * _ScanningOffsetY.
 */
#include "race/objects/Shield.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace TempoDrive {

void Shield::Start() {
    // A material assigned beforehand wins over the one on shieldBody.
    if (!shieldMat && shieldBody)
        if (auto* r = shieldBody->GetComponent<Engine::MeshRenderer>())
            shieldMat = r->material();
}

void Shield::Update() {
    const float dt = Engine::Time::deltaTime();
    Engine::Transform* t = transform();
    t->Rotate({0.0f, rotateSpeed * dt, 0.0f});
    // Keep spinning about the world's up whatever the parent leans: bring the up axis back upright.
    const glm::vec3 up = t->up();
    const glm::vec3 worldUp(0.0f, 1.0f, 0.0f);
    // Applies the shortest turn from the leaning axis to world up on top of the current rotation;
    // an axis already upright is left alone.
    if (glm::dot(up, worldUp) < 0.999999f)
        t->setRotation(glm::quat(glm::normalize(up), worldUp) * t->rotation());

    // Eases towards -1: with speed 1 and dt 0.02, 0.5 becomes 0.47. It passes -0.5 after about 1.1
    // s and then restarts at 0.5.
    offsetY = std::clamp(offsetY + (-1.0f - offsetY) * std::clamp(shildSpeed * dt, 0.0f, 1.0f), -1.0f, 1.0f);
    if (shieldMat)
        shieldMat->SetFloat("_ScanningOffsetY", offsetY);
    if (offsetY < -0.5f)
        offsetY = 0.5f;
}

}  // namespace TempoDrive
