#pragma once

#include "engine/core/Component.h"

namespace TempoDrive {

class Rhythm;

// The trigger volume of a pickup (tagged "Rhythm"); points to its pickup.
class RhythmCollider : public Engine::Component {
public:
    Rhythm* rhythm = nullptr;
};

}  // namespace TempoDrive
