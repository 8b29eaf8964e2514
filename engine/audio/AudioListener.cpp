/*
 * Holds the master volume and pause flag at file scope and pushes accepted changes to the
 * registered sources at once through AudioDevice::ListenerChanged.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace Engine {
namespace {
float g_volume = 1.0f;
bool g_pause = false;
}  // namespace

float AudioListener::volume() {
    return g_volume;
}

void AudioListener::setVolume(float volume) {
    // NaN compares false with both bounds, so clamp would let it through.
    if (std::isnan(volume))
        return;
    g_volume = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice::ListenerChanged();
}

bool AudioListener::pause() {
    return g_pause;
}

void AudioListener::setPause(bool pause) {
    if (g_pause == pause)
        return;
    g_pause = pause;
    AudioDevice::ListenerChanged();
}

}  // namespace Engine
