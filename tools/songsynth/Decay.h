#pragma once

#include <cmath>

namespace SongSynth {

// exp(-t / tau) sample by sample, by one multiplication each.
class Decay {
public:
    Decay(double tau, int sampleRate) : m_Factor(std::exp(-1.0 / (tau * sampleRate))) {}
    float Next() {
        const double v = m_Value;
        m_Value *= m_Factor;
        return static_cast<float>(v);
    }

private:
    double m_Value = 1.0;
    double m_Factor;
};

}  // namespace SongSynth
