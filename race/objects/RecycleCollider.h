#pragma once

#include "engine/core/Component.h"

namespace TempoDrive {

// A trigger volume trailing the player: what it touches has been passed and goes back to the track
// generator (a missed pickup also breaks the streak and, in PVP, speeds the competitor up).
class RecycleCollider : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Component* other) override;
};

}  // namespace TempoDrive
