#pragma once

#include "engine/core/Component.h"

namespace TempoDrive {

class Animator;

// Plays the "Impact" animation of a screen effect. Finds the animator on its object when none is set.
class ScreenEffectComponent : public Engine::Component {
public:
    static constexpr const char* kImpact = "Impact";

    Animator* _animator = nullptr;

    void PlayImpactEffect();
    void Awake() override;
};

}  // namespace TempoDrive
