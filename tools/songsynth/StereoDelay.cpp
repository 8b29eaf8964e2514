#include "StereoDelay.h"

#include <algorithm>
#include <cmath>

namespace SongSynth {

StereoDelay::StereoDelay(double delaySeconds, float feedback, int sampleRate)
    : m_Length(std::max<size_t>(1, static_cast<size_t>(std::lround(delaySeconds * sampleRate)))),
      m_Feedback(std::clamp(feedback, 0.0f, 0.9f)),
      // One-pole low-pass near 3.5 kHz in the loop: each repeat is darker than the last.
      m_LowpassCoef(std::exp(-2.0f * 3.14159265f * 3500.0f / sampleRate)) {}

void StereoDelay::Process(const std::vector<float>& inL, const std::vector<float>& inR,
                          std::vector<float>& outL, std::vector<float>& outR, std::vector<float>& reverbL,
                          std::vector<float>& reverbR, float reverbShare) {
    const size_t n = std::min({inL.size(), inR.size(), outL.size(), outR.size()});
    std::vector<float> lineL(m_Length, 0.0f);
    std::vector<float> lineR(m_Length, 0.0f);
    size_t pos = 0;
    float lpL = 0.0f;
    float lpR = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float dl = lineL[pos];
        const float dr = lineR[pos];
        lpL = dl + (lpL - dl) * m_LowpassCoef;
        lpR = dr + (lpR - dr) * m_LowpassCoef;
        // The input enters on the left; each repeat crosses to the other side.
        lineL[pos] = (inL[i] + inR[i]) * 0.5f + lpR * m_Feedback;
        lineR[pos] = lpL * m_Feedback;
        outL[i] += dl;
        outR[i] += dr;
        reverbL[i] += dl * reverbShare;
        reverbR[i] += dr * reverbShare;
        if (++pos == m_Length) {
            pos = 0;
        }
    }
}

}  // namespace SongSynth
