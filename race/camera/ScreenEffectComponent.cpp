/*
 * Fires the impact trigger on an animator, preferring an assigned one and doing nothing without
 * any.
 */
#include "race/camera/ScreenEffectComponent.h"

#include "race/vehicle/Animator.h"

namespace TempoDrive {

void ScreenEffectComponent::Awake() {
    if (!_animator)
        _animator = GetComponent<Animator>();
}

void ScreenEffectComponent::PlayImpactEffect() {
    if (_animator)
        _animator->SetTrigger(kImpact);
}

}  // namespace TempoDrive
