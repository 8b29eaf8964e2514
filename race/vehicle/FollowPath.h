#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SplineMesh;
}

namespace TempoDrive {

// A light streak along the road: a strip of spline mesh a tenth of the road long, swept forward from a
// ratio when the theme colour changes, or held at a ratio while the climax is highlighted.
class FollowPath : public Engine::Component {
public:
    static constexpr float kWindow = 0.1f;
    static constexpr float kStartBack = 0.1f;
    static constexpr float kSweepAhead = 0.3f;

    void Play(float startRatio);
    void SetRatio(float ratio);
    Engine::SplineMesh* SplineMesh();
    bool isSweeping() const { return m_sweeping; }
    float sweepStart() const { return m_start; }

    void Awake() override;
    void Update() override;

private:
    void Clip(float from);
    void AttachToMainPath();

    float m_StartRatio = 0.0f;
    float m_EffectLength = 0.0f;
    Engine::Ref<Engine::SplineMesh> m_SplineMesh;
    float m_start = 0.0f;
    float m_target = 0.0f;
    bool m_sweeping = false;
};

}  // namespace TempoDrive
