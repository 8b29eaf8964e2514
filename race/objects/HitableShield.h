#pragma once

#include <array>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace TempoDrive {

// A shield that shows fading ripples where obstacles touch it: up to ten at once, the oldest overwritten.
class HitableShield : public Engine::Component {
public:
    static constexpr int kHitCount = 10;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Component* other) override;

    Engine::GameObject* shieldBody = nullptr;
    float rotateSpeed = 10.0f;  // degrees per second
    Engine::Material* shieldMat = nullptr;
    float offsetY = 1.0f;
    // xyz world position of a hit, w its strength (1 fresh, fading to 0).
    std::array<glm::vec4, kHitCount> hitPosArray{};
    int hitPosIndex = 0;

private:
    void ApplyHits();
};

}  // namespace TempoDrive
