/*
 * Moves a short burst of box pieces by hand, without a physics engine. Build creates the pieces
 * once, Play gives each a random size, speed and spin and shows it, and Update moves them until
 * the time runs out. They share m_time: at kSeconds or more the burst is idle, which is also its
 * starting value, so Update does nothing until Play resets it.
 */
#include "race/objects/DebrisBurst.h"

#include <algorithm>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "race/objects/ProceduralMeshes.h"
#include "race/objects/TrackAssetCache.h"

namespace TempoDrive {

namespace {
constexpr float kGravity = 16.0f;    // units/s², a little over real so the pieces land in view
constexpr float kBounce = 0.35f;     // share of the falling speed kept on hitting the road
constexpr float kShrinkFrom = 0.6f;  // share of kSeconds after which the pieces shrink to nothing
}  // namespace

// Call once and before Play: each call adds another kShards pieces, and without them Play has
// nothing to throw.
void DebrisBurst::Build(Engine::Material* fallback) {
    m_fallback = fallback;
    Engine::Mesh* box = TrackAssetCache::Get<Engine::Mesh>(
        "Track/Mesh/Box", [] { return ProceduralMeshes::Box(glm::vec3(1.0f)); });
    for (int i = 0; i < kShards; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Shard" + std::to_string(i), transform());
        go->AddComponent<Engine::MeshFilter>()->setSharedMesh(box);
        go->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(fallback);
        go->SetActive(false);
        m_shards.push_back(Shard{go->transform()});
    }
}

void DebrisBurst::Play(const std::vector<Engine::Material*>& materials, const glm::vec3& carried) {
    // The hitter's vertical speed is dropped, so the upward throw depends on the random range
    // alone.
    const glm::vec3 carry(carried.x, 0.0f, carried.z);
    m_time = 0.0f;
    for (size_t i = 0; i < m_shards.size(); ++i) {
        Shard& s = m_shards[i];
        // Slabs and chips: one long side, two short, a few large pieces among many small.
        const float big = i % 5 == 0 ? 1.8f : 1.0f;
        // With 16 pieces, numbers 0, 5, 10 and 15 are the large ones, up to 0.8 * 1.8 = 1.44 units
        // long.
        s.size = glm::vec3(Engine::Random::Range(0.4f, 0.8f), Engine::Random::Range(0.12f, 0.3f),
                           Engine::Random::Range(0.2f, 0.45f)) *
                 big;
        // Out of the hit: mostly ahead and up, spread to both sides.
        const float side = Engine::Random::Range(-1.0f, 1.0f);
        s.velocity = carry * Engine::Random::Range(0.6f, 1.15f) +
                     glm::vec3(side * Engine::Random::Range(4.0f, 12.0f), Engine::Random::Range(5.0f, 12.0f),
                               Engine::Random::Range(2.0f, 9.0f));
        s.spin = glm::vec3(Engine::Random::Range(-720.0f, 720.0f), Engine::Random::Range(-540.0f, 540.0f),
                           Engine::Random::Range(-720.0f, 720.0f));
        s.euler = glm::vec3(Engine::Random::Range(0.0f, 360.0f), Engine::Random::Range(0.0f, 360.0f), 0.0f);
        // The materials repeat over the pieces: with three, piece 4 wears number 1. A null entry
        // leaves the piece in the material it already has.
        Engine::Material* m = materials.empty() ? m_fallback : materials[i % materials.size()];
        Engine::GameObject* go = s.transform->gameObject();
        if (auto* r = go->GetComponent<Engine::MeshRenderer>(); r && m)
            r->setSharedMaterial(m);
        // Uses the same side value as the velocity, so a piece starts on the side it flies
        // towards.
        s.transform->setLocalPosition(glm::vec3(side * 0.8f, Engine::Random::Range(-0.3f, 0.4f), 0.0f));
        s.transform->setLocalEulerAngles(s.euler);
        s.transform->setLocalScale(s.size);
        go->SetActive(true);
    }
}

void DebrisBurst::Update() {
    if (m_time >= kSeconds)
        return;
    const float dt = Engine::Time::deltaTime();
    m_time += dt;
    if (m_time >= kSeconds) {
        Hide();
        return;
    }
    const float u = m_time / kSeconds;
    // Full size until 0.6 * 1.1 = 0.66 s, then a smooth fall to nothing; at u = 0.8 the scale is
    // one half.
    const float left = u < kShrinkFrom ? 1.0f : 1.0f - glm::smoothstep(kShrinkFrom, 1.0f, u);
    for (Shard& s : m_shards) {
        s.velocity.y -= kGravity * dt;
        glm::vec3 p = s.transform->localPosition() + s.velocity * dt;
        // Height of the centre when the piece lies on the road; its tumbling is ignored. A piece
        // 0.2 high rests at -0.8 + 0.1 = -0.7.
        const float rest = floorY + s.size.y * 0.5f;
        // Only a falling piece bounces, so one already on its way up is not turned down again.
        // Landing at -10 it leaves at 3.5.
        if (p.y < rest && s.velocity.y < 0.0f) {
            p.y = rest;
            s.velocity.y = -s.velocity.y * kBounce;
            s.velocity.x *= 0.6f;
            s.velocity.z *= 0.6f;
            s.spin *= 0.5f;
        }
        s.euler += s.spin * dt;
        s.transform->setLocalPosition(p);
        s.transform->setLocalEulerAngles(s.euler);
        s.transform->setLocalScale(s.size * left);
    }
}

void DebrisBurst::OnDisable() {
    Hide();
}

void DebrisBurst::Hide() {
    // Marks the burst as done too, so disabling the object midway ends it instead of pausing it.
    m_time = kSeconds;
    for (Shard& s : m_shards)
        if (s.transform)
            s.transform->gameObject()->SetActive(false);
}

}  // namespace TempoDrive
