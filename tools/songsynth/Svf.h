/*
 * Filters a signal one sample at a time: Set turns cutoff and q into coefficients, and Process
 * combines them with two stored integrator states to give all three bands at once.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace SongSynth {

// Topology-preserving state-variable filter: stays stable while its cutoff is swept every block.
class Svf {
public:
    struct Out {
        float low;
        float band;
        float high;
    };

    // q: 0.5 is soft, 0.707 flat, higher values resonate.
    void Set(float cutoffHz, float q, float sampleRate) {
        // Staying below half the sample rate keeps the tangent finite: at 44100 Hz the cutoff
        // stops at 19845 Hz.
        const float fc = std::clamp(cutoffHz, 10.0f, sampleRate * 0.45f);
        const float g = std::tan(3.14159265f * fc / sampleRate);
        m_K = 1.0f / std::max(q, 0.05f);
        m_A1 = 1.0f / (1.0f + g * (g + m_K));
        m_A2 = g * m_A1;
        m_A3 = g * m_A2;
    }

    Out Process(float v0) {
        const float v3 = v0 - m_Ic2;
        const float v1 = m_A1 * m_Ic1 + m_A2 * v3;
        const float v2 = m_Ic2 + m_A2 * m_Ic1 + m_A3 * v3;
        m_Ic1 = 2.0f * v1 - m_Ic1;
        m_Ic2 = 2.0f * v2 - m_Ic2;
        return {v2, v1, v0 - m_K * v1 - v2};
    }
    // Each call steps the state, so use one of the three per sample.
    float Low(float v) { return Process(v).low; }
    float Band(float v) { return Process(v).band; }
    float High(float v) { return Process(v).high; }

private:
    float m_K = 1.4f;
    float m_A1 = 0.0f;
    float m_A2 = 0.0f;
    float m_A3 = 0.0f;
    float m_Ic1 = 0.0f;
    float m_Ic2 = 0.0f;
};

}  // namespace SongSynth
