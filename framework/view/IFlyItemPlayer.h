#pragma once

#include <string>

#include <glm/glm.hpp>

namespace Engine {
class Prefab;
class Transform;
}  // namespace Engine

namespace NimbusFramework {

// The flying-item effect (coins or keys flying to a counter) that UISystem::PlayFlyItem forwards to: a
// component on the UISystem's object implements it. `count` is a quantity of coins or keys, not of items;
// positions are world positions; the items are made under `parent`.
class IFlyItemPlayer {
public:
    virtual ~IFlyItemPlayer() = default;
    virtual void Play(int count, const std::string& path, const glm::vec3& startPos, const glm::vec3& endPos,
                      Engine::Transform* parent) = 0;
    virtual void Play(int count, Engine::Prefab* itemTemplate, const glm::vec3& startPos,
                      const glm::vec3& endPos, Engine::Transform* parent) = 0;
};

}  // namespace NimbusFramework
