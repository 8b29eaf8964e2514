#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Image;
class SplinePositioner;
}  // namespace Engine

namespace TempoDrive {

// The boost gauge: two filled images, a glow that runs along a path around the gauge, and a hole effect
// shown once the gauge has anything in it. The race manager drives it (charging, then the sprint count-down).
//
// Layout: {"type": "ChargeComponent"} on the gauge; children "ImgPengtagon", "ImgFlash" (filled images),
// "Path" (a spline around the gauge, with "Glow" on it) and "Vfx_hole".
class ChargeComponent : public Engine::Component {
public:
    Engine::Image* imgPengtagon = nullptr;
    Engine::Image* imgFlash = nullptr;
    Engine::SplinePositioner* m_SplinePositioner = nullptr;
    Engine::GameObject* vfx_hole = nullptr;

    // progress 0 to 1: both fills, the glow's place on its path; the hole shows from 0.01 on.
    void SetProgress(float progress);
    float progress() const { return m_Progress; }

    static void RegisterLayoutComponent();
    void Awake() override;

private:
    void FindControls();
    float m_Progress = 0.0f;
};

}  // namespace TempoDrive
