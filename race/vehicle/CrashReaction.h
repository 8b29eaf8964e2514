#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// How a vehicle shows a crash: the body is knocked back and up and shaken (its "Main/Skin" part, which
// the drive and jump clips leave alone), sparks fly from the nose, and what was hit bursts: its
// visible parts hide and its "Debris" particles (if any) play.
class CrashReaction : public Engine::Component {
public:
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
    static void Burst(Engine::GameObject* hit);
    Engine::Transform* m_skin = nullptr;
    float m_time = kSeconds;
};

}  // namespace TempoDrive
