/*
 * Turns a stereo send into a room sound: both inputs are summed to mono, delayed, run through the
 * parallel combs of each side and then through that side's allpasses in series. Filter buffers
 * keep their contents between calls, but the pre-delay looks back only within the current input,
 * so a song should pass through in one call.
 */
#include "Reverb.h"

#include <algorithm>

namespace SongSynth {

namespace {
// Mutually prime delay lengths in samples at 44.1 kHz.
constexpr int kCombTuning[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTuning[4] = {556, 441, 341, 225};
// Added to each length on the right, so the first comb has 1116 samples on the left and 1139 on
// the right.
constexpr int kStereoSpread = 23;
}  // namespace

// The old sample is read before its slot is overwritten, which makes the delay equal to the buffer
// length. store is a low-pass inside the feedback loop, so high frequencies die away sooner; with
// damp 0 it passes the sample unchanged.
float Reverb::Comb::Process(float in, float feedback, float damp) {
    const float out = buffer[pos];
    store = out * (1.0f - damp) + store * damp;
    buffer[pos] = in + store * feedback;
    if (++pos == buffer.size()) {
        pos = 0;
    }
    return out;
}

float Reverb::Allpass::Process(float in) {
    const float buffered = buffer[pos];
    const float out = buffered - in;
    buffer[pos] = in + buffered * 0.5f;
    if (++pos == buffer.size()) {
        pos = 0;
    }
    return out;
}

Reverb::Reverb(float roomSize, float damping, int sampleRate)
    : m_Feedback(0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f)),
      m_Damp(std::clamp(damping, 0.0f, 1.0f) * 0.4f),
      m_PreDelay(sampleRate / 50) {
    // Room size maps to a feedback of 0.7 to 0.98, below 1 so that the echoes decay. Scaling keeps
    // the delay times the same at other rates: 1116 samples become 1214 at 48 kHz.
    const double scale = sampleRate / 44100.0;
    for (int t : kCombTuning) {
        m_CombsL.push_back({std::vector<float>(static_cast<size_t>(t * scale)), 0, 0.0f});
        m_CombsR.push_back({std::vector<float>(static_cast<size_t>((t + kStereoSpread) * scale)), 0, 0.0f});
    }
    for (int t : kAllpassTuning) {
        m_AllpassL.push_back({std::vector<float>(static_cast<size_t>(t * scale)), 0});
        m_AllpassR.push_back({std::vector<float>(static_cast<size_t>((t + kStereoSpread) * scale)), 0});
    }
}

void Reverb::Process(const std::vector<float>& inL, const std::vector<float>& inR, std::vector<float>& outL,
                     std::vector<float>& outR, float wet) {
    const size_t n = std::min({inL.size(), inR.size(), outL.size(), outR.size()});
    // Fixed input gain keeps the comb bank's sum near unity.
    constexpr float kInputGain = 0.015f;
    for (size_t i = 0; i < n; ++i) {
        // n marks "no input yet" during the 20 ms pre-delay, and the filters are then fed silence.
        const size_t src = i >= static_cast<size_t>(m_PreDelay) ? i - m_PreDelay : n;
        const float in = src < n ? (inL[src] + inR[src]) * kInputGain : 0.0f;
        float l = 0.0f;
        float r = 0.0f;
        for (size_t c = 0; c < m_CombsL.size(); ++c) {
            l += m_CombsL[c].Process(in, m_Feedback, m_Damp);
            r += m_CombsR[c].Process(in, m_Feedback, m_Damp);
        }
        for (size_t a = 0; a < m_AllpassL.size(); ++a) {
            l = m_AllpassL[a].Process(l);
            r = m_AllpassR[a].Process(r);
        }
        outL[i] += l * wet;
        outR[i] += r * wet;
    }
}

}  // namespace SongSynth
