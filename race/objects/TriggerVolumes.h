#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace TempoDrive {

// Adds trigger volumes to template objects. Kept apart from the code that adds renderers: the engine's
// physics and render headers each define their own Engine::Bounds and cannot meet in one file.
class TriggerVolumes {
public:
    // Local centre and full size.
    static Engine::Collider* AddBox(Engine::GameObject* go, const glm::vec3& center, const glm::vec3& size);
    static Engine::Collider* AddSphere(Engine::GameObject* go, const glm::vec3& center, float radius);
};

}  // namespace TempoDrive
