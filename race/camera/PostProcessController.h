#pragma once

#include "engine/core/Component.h"

namespace TempoDrive {

class Bloom;
class ChromaticAberration;
class PostProcessVolume;

// Switches the chromatic aberration of the volume beside it on while a boost runs.
class PostProcessController : public Engine::Component {
public:
    void Init();
    void ChangeChargeState(bool inChargeState);

    PostProcessVolume* volume() const { return m_Volume; }
    Bloom* bloom() const { return m_Bloom; }
    ChromaticAberration* chromaticAberration() const { return m_ChromaticAberration; }

    void Awake() override;

private:
    PostProcessVolume* m_Volume = nullptr;
    Bloom* m_Bloom = nullptr;
    ChromaticAberration* m_ChromaticAberration = nullptr;
};

}  // namespace TempoDrive
