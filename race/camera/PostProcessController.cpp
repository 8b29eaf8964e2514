/*
 * Connects a volume's effects to the camera on the same object. Init must run before the effects
 * respond, since it looks up the overrides that ChangeChargeState and LateUpdate use.
 */
#include "race/camera/PostProcessController.h"

#include "engine/render/Camera.h"
#include "race/camera/Bloom.h"
#include "race/camera/ChromaticAberration.h"
#include "race/camera/PostProcessVolume.h"

namespace TempoDrive {

void PostProcessController::Awake() {
    m_Volume = GetComponent<PostProcessVolume>();
}

void PostProcessController::Init() {
    // Covers an Init that comes before Awake.
    if (!m_Volume)
        m_Volume = GetComponent<PostProcessVolume>();
    // The profile owns both overrides, so these pointers last only as long as the volume.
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

namespace TempoDrive {

void PostProcessController::LateUpdate() {
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera)
        return;
    const bool on =
        m_Volume && m_Volume->isActiveAndEnabled() && m_Bloom && m_Bloom->active && m_Volume->weight > 0.0f;
    camera->bloom.enabled = on;
    if (on) {
        // Weight scales the strength but not the threshold: intensity 1 at weight 0.5 gives 0.5.
        camera->bloom.intensity = m_Bloom->intensity * m_Volume->weight;
        camera->bloom.threshold = m_Bloom->threshold;
    }
}

}  // namespace TempoDrive
