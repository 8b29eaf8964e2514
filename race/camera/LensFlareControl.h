#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace TempoDrive {

class LensFlare;

// Dims the lens flare beside it with the angle and distance to the camera, 30 times a second.
class LensFlareControl : public Engine::Component {
public:
    float refreshTimer() const { return _refreshTimer; }
    Engine::Camera* mainCamera() const { return _mainCamera.get(); }

    // One step with the given frame time (Update uses the game frame time).
    void Step(float deltaTime);

    void Awake() override;
    void Update() override;

    // ((300 - 3a) / 300) x (4 / d x flareBrightness) / 3, a in degrees, d the distance.
    static float Brightness(float angleDegrees, float distance, float flareBrightness);

private:
    Engine::Camera* FindCamera() const;

    float _refreshTimer = 0.0f;
    int _refreshRate = 30;
    float _flareBrightness = 3.5f;
    Engine::Ref<Engine::Camera> _mainCamera;
    LensFlare* _lensFlare = nullptr;
};

}  // namespace TempoDrive
