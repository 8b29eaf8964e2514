#pragma once

#include <cstddef>
#include <vector>

namespace SongSynth {

// A parallel-comb / series-allpass room (eight damped combs and four allpasses per side, the right
// side detuned by a fixed spread for width). Wet only: the caller adds the result to the mix.
class Reverb {
public:
    Reverb(float roomSize, float damping, int sampleRate);
    // Reads the send, adds wet * the reverberated signal to outL/outR.
    void Process(const std::vector<float>& inL, const std::vector<float>& inR, std::vector<float>& outL,
                 std::vector<float>& outR, float wet);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t pos = 0;
        float store = 0.0f;
        float Process(float in, float feedback, float damp);
    };
    struct Allpass {
        std::vector<float> buffer;
        size_t pos = 0;
        float Process(float in);
    };
    std::vector<Comb> m_CombsL, m_CombsR;
    std::vector<Allpass> m_AllpassL, m_AllpassR;
    float m_Feedback;
    float m_Damp;
    int m_PreDelay;
};

}  // namespace SongSynth
