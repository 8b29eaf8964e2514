#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace TempoDrive {

// Copies a target's world position, world rotation and local scale every frame, each when its flag is on.
class SyncTransform : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    bool syncPosition = true;
    bool syncRotation = true;
    bool syncScale = false;

    void Sync();
    void Update() override;
};

}  // namespace TempoDrive
