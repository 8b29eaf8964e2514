#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// How a vehicle shows a crash: the body is knocked back and up and shaken (its "Main/Skin" part, which
// the drive and jump clips leave alone), a flash and a fan of streaking sparks fly from the nose, and
// what was hit bursts: its visible parts hide, its "Debris" particles (if any) play and its
// DebrisBurst (if any) throws pieces in the colours of the parts that were shown.
class CrashReaction : public Engine::Component {
public:
    // Adds the reaction and its sparks ("VFX_Crash", at the nose: `noseZ` units ahead of the root).
    static CrashReaction* AddTo(Engine::Transform* root, float noseZ);

    static constexpr float kSeconds = 0.45f;
    static constexpr float kKnockBack = 1.6f;  // units backwards at the peak
    static constexpr float kLift = 0.45f;      // units up at the peak

    void Play(Engine::GameObject* hit);
    bool playing() const { return m_time < kSeconds; }
    // The knock-back offset of the skin at time t (seconds since the crash); zero from kSeconds on.
    static glm::vec3 Offset(float t);

    void Awake() override;
    void Update() override;

    Engine::GameObject* sparks = nullptr;

private:
    void Burst(Engine::GameObject* hit) const;
    Engine::Transform* m_skin = nullptr;
    float m_time = kSeconds;
    // The vehicle's world velocity over the last frame (what the pieces of a hit carry on with).
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_lastPosition{0.0f};
    bool m_tracked = false;
};

}  // namespace TempoDrive
