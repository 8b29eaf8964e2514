/*
 * Records accepted vibration requests in one process-wide state, which the setters gate and the
 * getters read back.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>

namespace Engine {
namespace {

struct State {
    bool enabled = true;
    bool supported = true;
    int64_t count = 0;
    int lastDurationMs = 0;
    float lastAmplitude = 0.0f;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Haptics::Vibrate(int durationMs, float amplitude) {
    State& s = S();
    // A dropped request leaves the whole record untouched, so the last duration and amplitude
    // still describe the last counted one.
    if (!s.enabled || !s.supported || durationMs <= 0)
        return;
    ++s.count;
    s.lastDurationMs = durationMs;
    s.lastAmplitude = std::clamp(amplitude, 0.0f, 1.0f);
}

void Haptics::SetEnabled(bool enabled) {
    S().enabled = enabled;
}

bool Haptics::enabled() {
    return S().enabled;
}

bool Haptics::supported() {
    return S().supported;
}

void Haptics::SetSupported(bool supported) {
    S().supported = supported;
}

int64_t Haptics::vibrateCount() {
    return S().count;
}

int Haptics::lastDurationMs() {
    return S().lastDurationMs;
}

float Haptics::lastAmplitude() {
    return S().lastAmplitude;
}

void Haptics::Reset() {
    // Assigning a fresh state brings back the member defaults, so the count returns to 0 and both
    // flags to true.
    S() = State{};
}

}  // namespace Engine
