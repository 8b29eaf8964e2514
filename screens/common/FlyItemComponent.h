#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "framework/view/IFlyItemPlayer.h"

namespace Engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// Coins and keys that burst out and fly to a counter, played by UISystem::PlayFlyItem on the Tip layer.
// A quantity q becomes ItemCount(q) items. Each item appears where its template places it, jumps to a
// random spot within ±30·spread canvas units in 0.1-0.2 s, waits 0.3 s, then curves to the target along
// a three-point Catmull-Rom path (bent sideways by up to a quarter of the distance) while shrinking to 0.6,
// both in 0.5 s, and is destroyed on arrival: an item lives at most 1 s. Unscaled time, so a paused race
// does not hold coins in the air. Draws come from the game's one generator.
class FlyItemComponent : public Engine::Component, public NimbusFramework::IFlyItemPlayer {
public:
    static constexpr int kMinItems = 5;
    static constexpr int kMaxItems = 30;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr float kEndScale = 0.6f;

    // clamp(quantity / 10, 5, 30), integer division.
    static int ItemCount(int quantity);
    // clamp(items / 10, 5, 30): 5 for every item count ItemCount gives.
    static int Spread(int items);

    // Loads the template at path (asynchronously), then plays it; a missing template is logged and flies
    // nothing. startPos is not used: items start where the template puts them.
    void Play(int count, const std::string& path, const glm::vec3& startPos, const glm::vec3& endPos,
              Engine::Transform* parent) override;
    void Play(int count, Engine::Prefab* itemTemplate, const glm::vec3& startPos, const glm::vec3& endPos,
              Engine::Transform* parent) override;

    // Items made and not yet landed.
    int flyingCount() const { return m_flying; }

private:
    void Fly(Engine::GameObject* item, int spread, const glm::vec3& endPos);
    void StartPath(Engine::GameObject* item, const glm::vec3& endPos);
    void Landed(Engine::GameObject* item);

    int m_flying = 0;
};

}  // namespace TempoDrive
