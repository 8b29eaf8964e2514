#include "race/vehicle/CrashReaction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "race/objects/DebrisBurst.h"
#include "race/objects/TrackMaterials.h"

namespace TempoDrive {

namespace {
constexpr float kPi = 3.14159265f;
constexpr const char* kDebris = "Debris";

Engine::ParticleSystem* SparkSystem(Engine::GameObject* go, int count) {
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->setSharedMaterial(TrackMaterials::Spark());
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, count}};
    ps->maxParticles = count;
    ps->fadeOut = true;
    return ps;
}

// The opaque parts of what is shown of a hit object: what its pieces are made of.
std::vector<Engine::Material*> ShownMaterials(Engine::Transform* t) {
    std::vector<Engine::Material*> out;
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == kDebris || !child->activeInHierarchy())
            continue;
        for (Engine::MeshRenderer* r : child->GetComponentsInChildren<Engine::MeshRenderer>())
            if (Engine::Material* m = r->sharedMaterial(); m && !m->isTransparent())
                out.push_back(m);
    }
    return out;
}
}  // namespace

CrashReaction* CrashReaction::AddTo(Engine::Transform* root, float noseZ) {
    Engine::GameObject* crash = Engine::GameObject::Create("VFX_Crash", root);
    crash->transform()->setLocalPosition(glm::vec3(0.0f, 0.7f, noseZ));

    // A fan of white-hot sparks ahead, up and to the sides, streaking along their flight, slowing in
    // the air, falling and cooling to orange as they fade. In the vehicle's space, so the fan stays with
    // it. Sizes are in units: the chase camera sees the vehicle (4 units) about 60 pixels long.
    Engine::GameObject* fan = Engine::GameObject::Create("Sparks", crash->transform());
    fan->transform()->setLocalEulerAngles(glm::vec3(-30.0f, 0.0f, 0.0f));
    Engine::ParticleSystem* sparks = SparkSystem(fan, 80);
    sparks->shape = Engine::ParticleSystem::Shape::Cone;
    sparks->shapeAngle = 85.0f;
    sparks->shapeRadius = 0.5f;
    sparks->startSpeed = {9.0f, 24.0f};
    sparks->startLifetime = {0.4f, 0.9f};
    sparks->startSize = {0.45f, 0.7f};
    sparks->startColor = {1.0f, 0.9f, 0.65f, 1.0f};
    sparks->colorOverLifetime = true;
    sparks->endColor = {1.0f, 0.3f, 0.05f};
    sparks->drag = 1.6f;
    sparks->gravityModifier = 1.8f;
    sparks->sizeAtEnd = 0.5f;
    sparks->renderMode = Engine::ParticleSystem::RenderMode::Stretched;
    sparks->lengthScale = 1.5f;
    sparks->velocityScale = 0.06f;

    // Slower, larger embers that linger a little longer.
    Engine::GameObject* embers = Engine::GameObject::Create("Embers", crash->transform());
    Engine::ParticleSystem* ember = SparkSystem(embers, 24);
    ember->shape = Engine::ParticleSystem::Shape::Sphere;
    ember->shapeRadius = 0.8f;
    ember->startSpeed = {2.0f, 7.0f};
    ember->startLifetime = {0.6f, 1.1f};
    ember->startSize = {0.5f, 0.8f};
    ember->startColor = {1.0f, 0.7f, 0.3f, 1.0f};
    ember->colorOverLifetime = true;
    ember->endColor = {0.9f, 0.12f, 0.04f};
    ember->drag = 1.0f;
    ember->gravityModifier = 0.4f;
    ember->sizeAtEnd = 0.3f;

    // The flash of the hit: a short burst of light over the nose, as wide as the vehicle.
    Engine::GameObject* flashObject = Engine::GameObject::Create("Flash", crash->transform());
    Engine::ParticleSystem* flash = SparkSystem(flashObject, 2);
    flash->shape = Engine::ParticleSystem::Shape::Point;
    flash->startSpeed = 0.0f;
    flash->startLifetime = {0.22f, 0.3f};
    flash->startSize = {6.0f, 7.5f};
    flash->startColor = {1.0f, 0.85f, 0.55f, 0.85f};
    flash->sizeAtEnd = 1.6f;

    auto* reaction = root->gameObject()->AddComponent<CrashReaction>();
    reaction->sparks = crash;
    return reaction;
}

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

void CrashReaction::Burst(Engine::GameObject* hit) const {
    if (!hit)
        return;
    Engine::Transform* t = hit->transform();
    const std::vector<Engine::Material*> shown = ShownMaterials(t);
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == kDebris) {
            child->SetActive(true);
            for (Engine::ParticleSystem* ps : child->GetComponentsInChildren<Engine::ParticleSystem>(true))
                ps->Play();
            if (auto* pieces = child->GetComponent<DebrisBurst>())
                pieces->Play(shown, glm::inverse(child->transform()->rotation()) * m_velocity);
        } else if (child->GetComponentInChildren<Engine::Renderer>(true)) {
            child->SetActive(false);
        }
    }
}

void CrashReaction::Update() {
    const float dt = Engine::Time::deltaTime();
    const glm::vec3 position = transform()->position();
    if (m_tracked && dt > 0.0f)
        m_velocity = (position - m_lastPosition) / dt;
    m_lastPosition = position;
    m_tracked = true;
    if (!m_skin || m_time >= kSeconds)
        return;
    m_time += dt;
    const float t = std::min(m_time, kSeconds);
    m_skin->setLocalPosition(Offset(t));
    // Thrown nose-up and shaken side to side, settling with the knock-back.
    const float fade = glm::vec3(Offset(t)).z / -kKnockBack;
    m_skin->setLocalEulerAngles(
        glm::vec3(-14.0f * fade, 12.0f * std::sin(t * 38.0f) * fade, 6.0f * std::sin(t * 29.0f) * fade));
}

}  // namespace TempoDrive
