#include "race/vehicle/CrashReaction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace TempoDrive {

namespace {
constexpr float kPi = 3.14159265f;
constexpr const char* kDebris = "Debris";
}  // namespace

glm::vec3 CrashReaction::Offset(float t) {
    if (t < 0.0f || t >= kSeconds)
        return glm::vec3(0.0f);
    // A hard hit (a quarter of the time to the peak) easing back to rest.
    const float u = t / kSeconds;
    const float peak = 0.22f;
    const float s =
        u < peak ? std::sin(u / peak * kPi * 0.5f) : std::pow(1.0f - (u - peak) / (1.0f - peak), 2.0f);
    return glm::vec3(0.0f, kLift * s, -kKnockBack * s);
}

void CrashReaction::Awake() {
    m_skin = transform()->Find("Main/Skin");
}

void CrashReaction::Play(Engine::GameObject* hit) {
    m_time = 0.0f;
    if (sparks) {
        sparks->SetActive(false);
        sparks->SetActive(true);
        for (Engine::ParticleSystem* ps : sparks->GetComponentsInChildren<Engine::ParticleSystem>(true))
            ps->Play();
    }
    Burst(hit);
}

void CrashReaction::Burst(Engine::GameObject* hit) {
    if (!hit)
        return;
    Engine::Transform* t = hit->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == kDebris) {
            child->SetActive(true);
            for (Engine::ParticleSystem* ps : child->GetComponentsInChildren<Engine::ParticleSystem>(true))
                ps->Play();
        } else if (child->GetComponentInChildren<Engine::Renderer>(true)) {
            child->SetActive(false);
        }
    }
}

void CrashReaction::Update() {
    if (!m_skin || m_time >= kSeconds)
        return;
    m_time += Engine::Time::deltaTime();
    const float t = std::min(m_time, kSeconds);
    m_skin->setLocalPosition(Offset(t));
    // Thrown nose-up and shaken side to side, settling with the knock-back.
    const float fade = glm::vec3(Offset(t)).z / -kKnockBack;
    m_skin->setLocalEulerAngles(
        glm::vec3(-14.0f * fade, 12.0f * std::sin(t * 38.0f) * fade, 6.0f * std::sin(t * 29.0f) * fade));
}

}  // namespace TempoDrive
