/*
 * Shows one randomly drawn variant out of a list and places the object in the world from a stored
 * pose.
 */
#include "race/objects/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "race/track/PositionAndRotation.h"

namespace TempoDrive {

void Obstacle::RandomShowObstacle() {
    for (Engine::GameObject* variant : obstacles)
        if (variant)
            variant->SetActive(false);
    if (obstacles.empty())
        return;
    // The size is the upper bound, so the index stays valid only because Range leaves that bound
    // out.
    Engine::GameObject* chosen =
        obstacles[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(obstacles.size())))];
    // Drawing a null entry leaves every variant hidden.
    if (chosen)
        chosen->SetActive(true);
}

void Obstacle::SetPositionAndRotation(const PositionAndRotation& positionAndRotation) {
    transform()->setPosition(positionAndRotation.position);
    transform()->setRotation(positionAndRotation.rotation);
}

}  // namespace TempoDrive
