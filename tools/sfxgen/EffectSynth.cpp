/*
 * Synthesises an effect's samples from its recipe. Render has RenderLayer add each layer into a
 * shared stereo buffer, feeds a mono mix of that buffer through two Room reverbs, and then scales,
 * trims and fades the result. Inside a layer, each sample passes from oscillator or noise through
 * lowpass, highpass and envelope to the panned output. Oscillator phase, filter memory and noise
 * state are local to a layer, and the noise is seeded from the recipe, so nothing carries over
 * between calls.
 */
#include "EffectSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace SfxGen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = EffectList::kSampleRate;

// Topology-preserving state-variable filter: stays stable while its cutoff sweeps every sample.
class Svf {
public:
    void Set(double cutoffHz, double q) {
        // The upper limit, 19845 Hz, keeps the tangent's argument below a quarter turn, where it
        // would blow up. The floor on q likewise caps the damping term at 20.
        const double fc = std::clamp(cutoffHz, 10.0, kRate * 0.45);
        const double g = std::tan(kPi * fc / kRate);
        m_K = 1.0 / std::max(q, 0.05);
        m_A1 = 1.0 / (1.0 + g * (g + m_K));
        m_A2 = g * m_A1;
        m_A3 = g * m_A2;
    }
    // Returns {low, high}.
    std::pair<double, double> Process(double v0) {
        // v1 is the band output and v2 the low one; the high output is what remains of the input.
        // The two m_Ic values are the filter's memory, and Set leaves them alone, so the cutoff
        // can move between samples without a jump.
        const double v3 = v0 - m_Ic2;
        const double v1 = m_A1 * m_Ic1 + m_A2 * v3;
        const double v2 = m_Ic2 + m_A2 * m_Ic1 + m_A3 * v3;
        m_Ic1 = 2.0 * v1 - m_Ic1;
        m_Ic2 = 2.0 * v2 - m_Ic2;
        return {v2, v0 - m_K * v1 - v2};
    }

private:
    // Set has to run before Process: with these zero coefficients the low output stays at 0.
    double m_K = 1.4, m_A1 = 0, m_A2 = 0, m_A3 = 0, m_Ic1 = 0, m_Ic2 = 0;
};

// Band-limiting correction at a saw or square edge; t is the phase in cycles, dt the step per sample.
double PolyBlep(double t, double dt) {
    // Rounds off the jump within one sample either side of the phase wrap. At t = 0 it returns -1,
    // which lifts a saw's raw value of -1 to 0, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Noise {
public:
    explicit Noise(uint64_t seed) : m_State(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Next() {
        uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits fit a double exactly. Scaled by 2 / 2^53 and shifted, they give values
        // from -1 up to but not including 1.
        return static_cast<double>(z >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }

private:
    uint64_t m_State;
};

// Adds to what the buffer already holds, so overlapping layers mix. The buffer grows when a layer
// ends later than the ones before it.
void RenderLayer(const Layer& layer, StereoBuffer& out) {
    const size_t start = static_cast<size_t>(layer.at * kRate);
    const size_t frames = static_cast<size_t>(layer.length * kRate);
    // A sweep is held as the logarithm of its end ratio, so exp(glide * u) moves evenly in pitch.
    // From 440 to 880 Hz the halfway point is about 622 Hz, one tritone up.
    const double glide = layer.glideTo > 0 ? std::log(layer.glideTo / layer.freq) : 0.0;
    const double cutGlide =
        layer.lowpass > 0 && layer.lowpassTo > 0 ? std::log(layer.lowpassTo / layer.lowpass) : 0.0;
    // Equal-power pan.
    const double angle = (layer.pan + 1.0) * kPi / 4.0;
    // The factor sqrt(2) makes a centred layer play at exactly its gain on both sides; a
    // hard-panned one gets 1.414 times its gain on one side.
    const double gainL = layer.gain * std::cos(angle) * std::sqrt(2.0);
    const double gainR = layer.gain * std::sin(angle) * std::sqrt(2.0);
    double partialSum = 0;
    for (const auto& [ratio, amp] : layer.partials) {
        partialSum += amp;
    }
    // Each partial keeps its own phase. Deriving it from the wrapped main phase would jump at each
    // wrap when the ratio is not a whole number.
    std::vector<double> partialPhase(layer.partials.size(), 0.0);

    Svf low, high;
    if (layer.highpass > 0) {
        high.Set(layer.highpass, 0.707);
    }
    Noise noise(layer.seed);
    double phase = 0;
    if (out.left.size() < start + frames) {
        out.left.resize(start + frames, 0.0f);
        out.right.resize(start + frames, 0.0f);
    }
    for (size_t n = 0; n < frames; ++n) {
        const double t = n / kRate;
        const double u = t / layer.length;
        double freq = layer.freq * std::exp(glide * u);
        if (layer.vibratoCents > 0) {
            freq *= std::pow(2.0, layer.vibratoCents / 1200.0 * std::sin(2 * kPi * layer.vibratoRate * t));
        }
        // Staying below half a cycle per sample keeps the two PolyBlep zones from overlapping.
        const double dt = std::min(freq / kRate, 0.49);

        double v = 0;
        if (layer.wave == "noise") {
            v = noise.Next();
        } else if (layer.wave == "sine" && !layer.partials.empty()) {
            for (size_t k = 0; k < layer.partials.size(); ++k) {
                // A ratio of 4 has the square root 2, so its extra fall equals the envelope's own
                // decay and it dies twice as fast. A ratio of 1 gets no extra fall.
                const auto& [ratio, amp] = layer.partials[k];
                // Upper partials of a struck bar die sooner than the fundamental.
                const double fall =
                    layer.decay > 0 ? std::exp(-t * (std::sqrt(ratio) - 1.0) / layer.decay) : 1.0;
                // A partial too high for the sample rate is muted, but its phase runs on, so it
                // returns in step if the pitch drops. Its amplitude still counts in partialSum, so
                // the others don't get louder.
                if (freq * ratio < kRate * 0.45) {
                    v += amp * fall * std::sin(2 * kPi * partialPhase[k]);
                }
                partialPhase[k] += freq * ratio / kRate;
                partialPhase[k] -= std::floor(partialPhase[k]);
            }
            v /= partialSum;
        } else if (layer.wave == "sine") {
            v = std::sin(2 * kPi * phase);
        } else if (layer.wave == "triangle") {
            v = 1.0 - 4.0 * std::abs(phase - 0.5);
        } else if (layer.wave == "saw") {
            v = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        } else {  // square
            // A square has two edges per cycle: the rise at phase 0 and the fall at 0.5, which the
            // half-cycle shift brings to the correction's own zero.
            v = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        }
        phase += dt;
        phase -= std::floor(phase);

        if (layer.lowpass > 0) {
            low.Set(layer.lowpass * std::exp(cutGlide * u), layer.resonance);
            v = low.Process(v).first;
        }
        if (layer.highpass > 0) {
            v = high.Process(v).second;
        }

        double env = 1.0;
        // An attack of 0 never enters this branch, so there is no division by zero. Decay is timed
        // from the end of the attack, and the release ramp multiplies whatever level is left.
        if (t < layer.attack) {
            env = t / layer.attack;
        } else if (layer.decay > 0) {
            env = std::exp(-(t - layer.attack) / layer.decay);
        }
        const double untilEnd = layer.length - t;
        if (layer.release > 0 && untilEnd < layer.release) {
            env *= untilEnd / layer.release;
        }
        v *= env;
        out.left[start + n] += static_cast<float>(v * gainL);
        out.right[start + n] += static_cast<float>(v * gainR);
    }
}

// A small Schroeder room: parallel damped combs into series allpasses, the right channel's delays a
// little longer than the left's so the tail is wide.
class Room {
public:
    // Spread is added to each delay: the first comb is 1116 samples long with 0 and 1139 with 23.
    explicit Room(int spread) {
        static constexpr std::array<int, 4> kCombs{1116, 1277, 1422, 1557};
        static constexpr std::array<int, 2> kAllpasses{556, 341};
        for (size_t i = 0; i < kCombs.size(); ++i) {
            m_Combs[i].assign(static_cast<size_t>(kCombs[i] + spread), 0.0);
        }
        for (size_t i = 0; i < kAllpasses.size(); ++i) {
            m_Allpasses[i].assign(static_cast<size_t>(kAllpasses[i] + spread), 0.0);
        }
    }
    double Process(double in) {
        double sum = 0;
        for (size_t i = 0; i < m_Combs.size(); ++i) {
            std::vector<double>& line = m_Combs[i];
            const double y = line[m_CombPos[i]];
            // The delayed sample is smoothed before it is fed back, so high tones fade faster. The
            // smoothing weights add up to 1, which leaves 0.8 as the largest loop gain and makes
            // the tail die out.
            m_Damp[i] = y * 0.7 + m_Damp[i] * 0.3;
            line[m_CombPos[i]] = in + m_Damp[i] * 0.8;
            m_CombPos[i] = (m_CombPos[i] + 1) % line.size();
            sum += y;
        }
        double v = sum * 0.25;
        for (size_t i = 0; i < m_Allpasses.size(); ++i) {
            std::vector<double>& line = m_Allpasses[i];
            const double buffered = line[m_AllPos[i]];
            line[m_AllPos[i]] = v + buffered * 0.5;
            v = buffered - v;
            m_AllPos[i] = (m_AllPos[i] + 1) % line.size();
        }
        // Only the reverberated signal is returned; the caller adds it to the direct sound.
        return v;
    }

private:
    std::array<std::vector<double>, 4> m_Combs;
    std::array<double, 4> m_Damp{};
    std::array<size_t, 4> m_CombPos{};
    std::array<std::vector<double>, 2> m_Allpasses;
    std::array<size_t, 2> m_AllPos{};
};

}  // namespace

StereoBuffer EffectSynth::Render(const Effect& effect) {
    StereoBuffer out;
    for (const Layer& layer : effect.layers) {
        RenderLayer(layer, out);
    }
    if (effect.room > 0) {
        // Room for the reverb to ring out after the last layer: 0.9 s at a room of 0.5. It must be
        // added before the loop, which stops at the buffer's end.
        const size_t tail = static_cast<size_t>(kRate * (0.3 + 1.2 * effect.room));
        out.left.resize(out.left.size() + tail, 0.0f);
        out.right.resize(out.right.size() + tail, 0.0f);
        Room roomL(0), roomR(23);
        for (size_t n = 0; n < out.left.size(); ++n) {
            // Taken before either channel is changed, so both rooms get the same mono input.
            const double send = 0.5 * (out.left[n] + out.right[n]) * effect.room * 0.6;
            out.left[n] += static_cast<float>(roomL.Process(send));
            out.right[n] += static_cast<float>(roomR.Process(send));
        }
    }

    float peak = 0;
    for (size_t n = 0; n < out.left.size(); ++n) {
        peak = std::max({peak, std::abs(out.left[n]), std::abs(out.right[n])});
    }
    // A silent mix is returned as it is, since the scale below divides by the peak.
    if (peak <= 0) {
        return out;
    }
    const float scale = static_cast<float>(std::pow(10.0, effect.peakDb / 20.0)) / peak;
    // Trailing samples below -70 dBFS after scaling are dropped.
    const float floor = static_cast<float>(std::pow(10.0, -70.0 / 20.0)) / scale;
    // The samples are not scaled yet, which is why the threshold was divided by the scale. Both
    // channels must be below it for a frame to go.
    size_t end = out.left.size();
    while (end > 0 && std::abs(out.left[end - 1]) < floor && std::abs(out.right[end - 1]) < floor) {
        --end;
    }
    out.left.resize(end);
    out.right.resize(end);
    // 5 ms is 220 samples, or the whole sound if that is shorter. The ramp runs from 220/221 down
    // to 1/221.
    const size_t fade = std::min<size_t>(end, static_cast<size_t>(kRate * 0.005));
    for (size_t n = 0; n < end; ++n) {
        float g = scale;
        if (n + fade >= end) {
            g *= static_cast<float>(end - n) / static_cast<float>(fade + 1);
        }
        out.left[n] *= g;
        out.right[n] *= g;
    }
    return out;
}

}  // namespace SfxGen
