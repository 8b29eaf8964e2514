#include "race/camera/PostProcessController.h"

#include "race/camera/Bloom.h"
#include "race/camera/ChromaticAberration.h"
#include "race/camera/PostProcessVolume.h"

namespace TempoDrive {

void PostProcessController::Awake() {
    m_Volume = GetComponent<PostProcessVolume>();
}

void PostProcessController::Init() {
    if (!m_Volume)
        m_Volume = GetComponent<PostProcessVolume>();
    m_Bloom = m_Volume ? m_Volume->profile.Get<Bloom>() : nullptr;
    m_ChromaticAberration = m_Volume ? m_Volume->profile.Get<ChromaticAberration>() : nullptr;
    if (m_ChromaticAberration)
        m_ChromaticAberration->intensity = 0.0f;
}

void PostProcessController::ChangeChargeState(bool inChargeState) {
    if (m_ChromaticAberration)
        m_ChromaticAberration->intensity = inChargeState ? 1.0f : 0.0f;
}

}  // namespace TempoDrive
