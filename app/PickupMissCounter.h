#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace TempoDrive {

// Counts the pickups that reach the race's recycle volume, i.e. the ones the player let pass. Put by the
// run report beside the volume's own recycler on the same object.
class PickupMissCounter : public Engine::Component {
public:
    int missed = 0;
    // The race's collected pickups at each miss: the streaks lie between them.
    std::vector<int> pickupsAtMiss;
    void OnTriggerEnter(Engine::Component* other) override;
};

}  // namespace TempoDrive
