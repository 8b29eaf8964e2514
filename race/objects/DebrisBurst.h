#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// The pieces a smashed hazard flies apart into. Play throws its shards out of the object's origin with
// the hitter's velocity (most of it: some pieces fly on ahead of the vehicle, some fall behind), up,
// to the sides and ahead (+Z), tumbling; they fall, bounce off the road (`floorY` in the object's
// space), skid and shrink away by `kSeconds`. Each shard wears one of the materials it is given, so the
// pieces are the hazard's own colours. Hidden when not playing.
class DebrisBurst : public Engine::Component {
public:
    static constexpr int kShards = 16;
    static constexpr float kSeconds = 1.1f;

    // Adds the shards (hidden, unit boxes scaled per shard) under this object.
    void Build(Engine::Material* fallback);
    // carried: the hitter's velocity in this object's space, units per second.
    void Play(const std::vector<Engine::Material*>& materials, const glm::vec3& carried = glm::vec3(0.0f));
    bool playing() const { return m_time < kSeconds; }
    // Seconds since Play (kSeconds and on: done).
    float time() const { return m_time; }

    float floorY = -0.8f;

    void Update() override;
    void OnDisable() override;

    struct Shard {
        Engine::Transform* transform = nullptr;
        glm::vec3 size{1.0f};
        glm::vec3 velocity{0.0f};
        glm::vec3 spin{0.0f};  // degrees per second about each axis
        glm::vec3 euler{0.0f};
    };
    const std::vector<Shard>& shards() const { return m_shards; }

private:
    void Hide();
    std::vector<Shard> m_shards;
    Engine::Material* m_fallback = nullptr;
    float m_time = kSeconds;
};

}  // namespace TempoDrive
