#pragma once

#include <cstddef>
#include <vector>

namespace SongSynth {

// Tempo-synced ping-pong echo with a darkening feedback path.
class StereoDelay {
public:
    StereoDelay(double delaySeconds, float feedback, int sampleRate);
    // Reads the send, adds the echoes to outL/outR and a share of them to the reverb send.
    void Process(const std::vector<float>& inL, const std::vector<float>& inR, std::vector<float>& outL,
                 std::vector<float>& outR, std::vector<float>& reverbL, std::vector<float>& reverbR,
                 float reverbShare);

private:
    size_t m_Length;
    float m_Feedback;
    float m_LowpassCoef;
};

}  // namespace SongSynth
