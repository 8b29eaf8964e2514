#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace TempoDrive {

// A shield bubble that turns about its up axis with a scan line sweeping down it.
class Shield : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    Engine::GameObject* shieldBody = nullptr;
    float rotateSpeed = 60.0f;  // degrees per second
    float shildSpeed = 1.0f;    // lerp factor per second of the scan line
    Engine::Material* shieldMat = nullptr;
    float offsetY = 0.5f;
};

}  // namespace TempoDrive
