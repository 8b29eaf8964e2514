#pragma once

#include "engine/core/Component.h"

namespace TempoDrive {

class Bloom;
class ChromaticAberration;
class PostProcessVolume;

// Switches the chromatic aberration of the volume beside it on while a boost runs, and drives the camera's
// glow from the profile's bloom (on while the volume and the override are active).
class PostProcessController : public Engine::Component {
public:
    void Init();
    void ChangeChargeState(bool inChargeState);

    PostProcessVolume* volume() const { return m_Volume; }
    Bloom* bloom() const { return m_Bloom; }
    ChromaticAberration* chromaticAberration() const { return m_ChromaticAberration; }

    void Awake() override;
    // Hands the bloom override to the camera beside the volume, where the render back end reads it.
    void LateUpdate() override;

private:
    PostProcessVolume* m_Volume = nullptr;
    Bloom* m_Bloom = nullptr;
    ChromaticAberration* m_ChromaticAberration = nullptr;
};

}  // namespace TempoDrive
