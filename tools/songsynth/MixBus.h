#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace SongSynth {

// Where instruments render to: the dry stereo mix, the reverb and delay sends, and the kick's
// side-chain curve (0 = no duck, 1 = fully ducked) that ducked instruments read sample by sample.
class MixBus {
public:
    MixBus(size_t frames, int sampleRate)
        : sampleRate(sampleRate),
          frames(frames),
          dryL(frames),
          dryR(frames),
          reverbL(frames),
          reverbR(frames),
          delayL(frames),
          delayR(frames),
          sidechain(frames) {}

    struct Send {
        float gain = 1.0f;
        float reverb = 0.0f;
        float delay = 0.0f;
        float duck = 0.0f;  // depth of the kick side-chain
        float panL = 1.0f;
        float panR = 1.0f;
        // Constant-power pan, -1 left .. 1 right; unity in both sides at the centre.
        void SetPan(float pan) {
            const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
            panL = std::cos(angle) * 1.41421356f;
            panR = std::sin(angle) * 1.41421356f;
        }
    };

    // Adds one stereo sample at frame i with the send's level, pan and side-chain.
    void Add(size_t i, float l, float r, const Send& s) {
        if (i >= frames) {
            return;
        }
        const float g = s.gain * (1.0f - s.duck * sidechain[i]);
        const float outL = l * g * s.panL;
        const float outR = r * g * s.panR;
        dryL[i] += outL;
        dryR[i] += outR;
        if (s.reverb > 0.0f) {
            reverbL[i] += outL * s.reverb;
            reverbR[i] += outR * s.reverb;
        }
        if (s.delay > 0.0f) {
            delayL[i] += outL * s.delay;
            delayR[i] += outR * s.delay;
        }
    }

    const int sampleRate;
    const size_t frames;
    std::vector<float> dryL, dryR;
    std::vector<float> reverbL, reverbR;
    std::vector<float> delayL, delayR;
    std::vector<float> sidechain;
};

}  // namespace SongSynth
