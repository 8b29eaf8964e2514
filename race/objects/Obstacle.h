#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace TempoDrive {

struct PositionAndRotation;

// An obstacle with visual variants; one variant shows at a time.
class Obstacle : public Engine::Component {
public:
    // Hides every variant, then shows one drawn uniformly.
    void RandomShowObstacle();
    // World position and rotation from the record.
    void SetPositionAndRotation(const PositionAndRotation& positionAndRotation);

    std::vector<Engine::GameObject*> obstacles;
};

}  // namespace TempoDrive
