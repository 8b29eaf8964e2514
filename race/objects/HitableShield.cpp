/*
 * Keeps a ring of recent contact points and feeds them to the shield's material. An obstacle
 * entering the trigger fills the next slot at full strength; Update fades the slots, turns the
 * object and moves the scanning offset. Both end up in ApplyHits, which sends the whole array.
 */
#include "race/objects/HitableShield.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race/bootstrap/TagConstant.h"

namespace TempoDrive {

void HitableShield::Start() {
    if (shieldBody)
        if (auto* r = shieldBody->GetComponent<Engine::MeshRenderer>())
            shieldMat = r->material();
}

void HitableShield::OnTriggerEnter(Engine::Component* other) {
    Engine::Log::Info("Trigger");
    if (other && other->CompareTag(TagConstant::Obstacle)) {
        Engine::Log::Info("Obstacle");
        hitPosArray[static_cast<size_t>(hitPosIndex)] = glm::vec4(other->transform()->position(), 1.0f);
        hitPosIndex = (hitPosIndex + 1) % kHitCount;
    }
    ApplyHits();
}

void HitableShield::Update() {
    const float dt = Engine::Time::deltaTime();
    transform()->Rotate({0.0f, rotateSpeed * dt, 0.0f});
    for (glm::vec4& hit : hitPosArray)
        if (hit.w > 0.0f)
            hit.w += (0.0f - hit.w) * 0.1f;
    ApplyHits();
    // Eases towards -2 but restarts at 1 once below -1.5, since the easing slows down near its
    // target. One sweep takes about 179 frames.
    offsetY += (-2.0f - offsetY) * 0.01f;
    if (shieldMat)
        shieldMat->SetFloat("_ScanningOffsetY", offsetY);
    if (offsetY < -1.5f)
        offsetY = 1.0f;
}

void HitableShield::ApplyHits() {
    if (shieldMat)
        shieldMat->SetVectorArray("HitPosArray",
                                  std::vector<glm::vec4>(hitPosArray.begin(), hitPosArray.end()));
}

}  // namespace TempoDrive
