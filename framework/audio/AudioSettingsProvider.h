#pragma once

#include "framework/bind/OnValueChangeEvent.h"

namespace NimbusFramework {

// Where the audio system reads the player's volumes (0..1) and hears of their changes. The settings
// store implements it and registers itself with SetCurrent before the audio system starts; an
// implementation that goes away first calls SetCurrent(nullptr).
class AudioSettingsProvider {
public:
    virtual ~AudioSettingsProvider() = default;

    virtual float musicVolume() const = 0;
    virtual float soundVolume() const = 0;
    // Raised with the new volume after each change.
    virtual OnValueChangeEvent<float>& onMusicVolumeChange() = 0;
    virtual OnValueChangeEvent<float>& onSoundVolumeChange() = 0;

    static void SetCurrent(AudioSettingsProvider* provider) { s_current = provider; }
    // Null until a provider registers.
    static AudioSettingsProvider* Current() { return s_current; }

private:
    static inline AudioSettingsProvider* s_current = nullptr;
};

}  // namespace NimbusFramework
