#pragma once

#include <cstdint>

namespace Engine {

// Vibration of the device. The desktop has no motor: this stand-in records the requests (how many, the
// last duration and amplitude) so runs and tests can see what a phone would have played. Game code
// decides when to vibrate and whether the player allowed it. Main thread only.
class Haptics {
public:
    // durationMs > 0; amplitude 0..1 (clamped). Ignored while disabled or unsupported.
    static void Vibrate(int durationMs, float amplitude = 1.0f);
    static void SetEnabled(bool enabled);
    static bool enabled();
    // Whether the device can vibrate (true for the stand-in unless told otherwise).
    static bool supported();
    static void SetSupported(bool supported);

    static int64_t vibrateCount();
    static int lastDurationMs();
    static float lastAmplitude();
    // Clears the record and restores enabled and supported (tests).
    static void Reset();
};

}  // namespace Engine
