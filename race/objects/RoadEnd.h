#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {
class GameObject;
class MeshRenderer;
class Texture2D;
}  // namespace Engine

namespace TempoDrive {

// The end-of-road gate: a two-frame flip-book banner and fireworks shown when the player arrives.
class RoadEnd : public Engine::Component {
public:
    // Seconds per flip-book frame.
    static constexpr float kFrameTime = 0.25f;

    // Plays the firework sound and starts every particle system under m_Firework; they stay on.
    void ShowFirework();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Engine::GameObject* m_Firework = nullptr;
    Engine::MeshRenderer* m_MaterialAnimMeshRenderer = nullptr;
    std::array<Engine::Texture2D*, 2> m_MaterialTexture{nullptr, nullptr};
    Engine::MaterialPropertyBlock m_Block;
    float m_Timer = 0.0f;
    int m_CurrentIndex = 0;

private:
    bool m_subscribed = false;
};

}  // namespace TempoDrive
