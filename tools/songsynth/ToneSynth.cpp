/*
 * Turns a list of notes into stereo audio, adding each note's samples to a mix bus. A timbre name
 * picks one of several sound generators: detuned saw or pulse voices through a low-pass,
 * two-operator FM, a plucked string loop, or sums and shapes of sines. Each note is computed on
 * its own from its start to the end of its release, with its own random generator, envelope,
 * phases and filters, so nothing carries over between notes. Slow controls such as pitch and
 * filter cutoff change once per block, while phases, envelope and output advance every sample.
 */
#include "ToneSynth.h"

#include <algorithm>
#include <cmath>

#include "Oscillator.h"
#include "Rng.h"
#include "Svf.h"

namespace SongSynth {

namespace {

constexpr int kControlBlock = 32;  // samples between filter coefficient updates

enum class Timbre { Saw, Brass, Strings, Square, Fm, Pluck, Flute, Organ, Sub };

// Matching is exact and case-sensitive; any unlisted name, the empty one included, falls back to
// the saw without an error.
Timbre TimbreOf(const std::string& name) {
    if (name == "brass")
        return Timbre::Brass;
    if (name == "strings")
        return Timbre::Strings;
    if (name == "square")
        return Timbre::Square;
    if (name == "fm" || name == "bell" || name == "glass")
        return Timbre::Fm;
    if (name == "pluck")
        return Timbre::Pluck;
    if (name == "flute")
        return Timbre::Flute;
    if (name == "organ")
        return Timbre::Organ;
    if (name == "sub")
        return Timbre::Sub;
    return Timbre::Saw;
}

// ADSR stepped sample by sample: linear attack, exponential decay to the sustain level, and a
// release that falls 60 dB over the release time once the key is up.
class Envelope {
public:
    Envelope(float attack, float decay, float sustain, float release, double gate, int sampleRate)
        : m_AttackStep(1.0 / (attack * sampleRate)),
          m_Sustain(sustain),
          m_DecayFactor(std::exp(-1.0 / (decay * sampleRate))),
          m_ReleaseFactor(std::exp(-6.9 / (release * sampleRate))),
          m_GateSamples(static_cast<long long>(gate * sampleRate)) {}

    float Next() {
        double v;
        // The level is captured once, at the sample where the gate ends, so a note let go
        // mid-attack falls from where it got to: attack 0.1 s with a gate of 0.05 s releases from
        // about 0.5, not from 1.
        if (m_Sample >= m_GateSamples) {
            if (m_Sample == m_GateSamples) {
                m_Released = Level();
            }
            v = m_Released;
            m_Released *= m_ReleaseFactor;
        } else {
            v = Level();
        }
        ++m_Sample;
        // Decay stays at 1 until the attack has reached the top, so the two stages never overlap
        // and the level has no step between them.
        if (m_Attack < 1.0) {
            m_Attack = std::min(1.0, m_Attack + m_AttackStep);
        } else {
            m_Decay *= m_DecayFactor;
        }
        return static_cast<float>(v);
    }

private:
    // With sustain 0.7, one decay time after the peak gives 0.7 + 0.3 * 0.37, about 0.81.
    double Level() const { return m_Attack < 1.0 ? m_Attack : m_Sustain + (1.0 - m_Sustain) * m_Decay; }

    double m_AttackStep;
    double m_Sustain;
    double m_DecayFactor;
    double m_ReleaseFactor;
    long long m_GateSamples;
    long long m_Sample = 0;
    double m_Attack = 0.0;
    double m_Decay = 1.0;
    double m_Released = 0.0;
};

}  // namespace

ToneSynth::ToneSynth(const ToneSettings& settings, float roleGain, uint64_t seed)
    : m_Settings(settings), m_RoleGain(roleGain), m_Seed(seed) {}

// The index goes into the seed, so equal notes still get different phases and noise, and
// reordering the list changes how they sound.
void ToneSynth::Render(const std::vector<NoteEvent>& notes, MixBus& bus) const {
    for (size_t i = 0; i < notes.size(); ++i) {
        RenderNote(notes[i], bus, m_Seed * 2654435761ull + i);
    }
}

void ToneSynth::RenderNote(const NoteEvent& note, MixBus& bus, uint64_t noteSeed) const {
    const ToneSettings& s = m_Settings;
    const int sr = bus.sampleRate;
    const float fsr = static_cast<float>(sr);
    const double dt = 1.0 / sr;
    // One generator supplies the voice phases, then the modulator, vibrato and LFO phases, the
    // vibrato rate and last the noise. Adding or moving a draw shifts the values of all later
    // ones.
    Rng rng(noteSeed);
    const Timbre timbre = TimbreOf(s.timbre);
    const bool pluck = timbre == Timbre::Pluck;
    const double gate = note.duration;
    const double ring = pluck ? std::max<double>(s.release, 0.05) : s.release;
    // The cast to an unsigned index needs a note time that is not negative.
    const size_t start = static_cast<size_t>(std::llround(note.time * sr));
    const size_t frames = static_cast<size_t>((gate + ring) * sr) + 1;
    const double f0 = Oscillator::MidiToHz(note.midi);
    // The exponent widens the dynamics: velocity 0.5 gives a gain of about 0.38.
    const float amp = std::pow(note.velocity, 1.4f);
    Envelope env(s.attack, std::max(0.01f, s.decay), std::clamp(s.sustain, 0.0f, 1.0f), s.release, gate, sr);

    MixBus::Send send;
    send.gain = s.gain * m_RoleGain;
    send.SetPan(s.pan);
    send.reverb = s.reverb;
    send.delay = s.delay;
    send.duck = s.duck;

    // Brightness follows the section (tone), the velocity and, gently, the pitch.
    const float toneFactor = std::pow(2.0f, (note.tone - 0.5f) * 2.0f);
    // Less than full tracking: 440 Hz raises the cutoff by about 1.27 rather than 2, so high notes
    // don't turn shrill. The tone factor above runs from 0.5 at tone 0 through 1 at 0.5 to 2 at
    // tone 1.
    const float keyTrack = std::pow(static_cast<float>(f0 / 220.0), 0.35f);
    const float baseCutoff = s.cutoff * toneFactor * keyTrack * (0.65f + 0.35f * note.velocity);

    const int voices = std::max(1, s.voices);
    std::vector<double> phases(voices);
    std::vector<double> ratios(voices);
    std::vector<float> voicePanL(voices), voicePanR(voices);
    for (int v = 0; v < voices; ++v) {
        phases[v] = rng.Uniform();
        // Voices spread evenly from -1 to 1 and use the same position for detune and pan. Three
        // voices at 12 cents play at -12, 0 and +12 cents, from left to right; a single voice
        // stays centred and in tune.
        const double spread = voices == 1 ? 0.0 : 2.0 * v / (voices - 1) - 1.0;
        ratios[v] = std::pow(2.0, spread * s.detune / 1200.0);
        const float pan = static_cast<float>(spread) * s.width;
        // Equal-power panning: the squares of both gains add up to 1. Width has to stay within
        // -1..1, or a square root gets a negative argument.
        voicePanL[v] = std::sqrt(0.5f * (1.0f - pan));
        voicePanR[v] = std::sqrt(0.5f * (1.0f + pan));
    }
    // Detuned voices drift in and out of phase, so their power adds rather than their amplitude;
    // dividing by the root of the count keeps loudness roughly level.
    const float voiceNorm = 1.0f / std::sqrt(static_cast<float>(voices));

    Svf filterL, filterR, filterL2, filterR2;
    const bool subtractive = timbre == Timbre::Saw || timbre == Timbre::Square || timbre == Timbre::Brass ||
                             timbre == Timbre::Strings;
    const bool steep = subtractive && s.bassMode;  // 24 dB per octave
    double modPhase = rng.Uniform();
    double carrierPhase = 0.0;
    double vibPhase = rng.Uniform();
    double lfoPhase = rng.Uniform();
    const double vibratoRate = 5.2 + rng.Uniform() * 0.6;

    // Plucked string: a delay line one period long, excited with a burst of filtered noise.
    std::vector<float> string;
    size_t stringPos = 0;
    float stringLoss = 1.0f;
    if (pluck) {
        // The loop length is fixed from the base pitch, so vibrato does not reach plucked notes.
        const size_t period = std::max<size_t>(2, static_cast<size_t>(fsr / f0));
        string.resize(period);
        Svf shape;
        shape.Set(std::min(baseCutoff * 1.5f, fsr * 0.4f), 0.6f, fsr);
        // The tiny starting value keeps the division below defined even if the burst were silent.
        float peak = 1e-6f;
        for (float& x : string) {
            x = shape.Low(rng.Noise());
            peak = std::max(peak, std::fabs(x));
        }
        // Same pick strength at every pitch, however the burst of noise came out.
        for (float& x : string) {
            x /= peak;
        }
        // Decay to -60 dB over six decay constants, per pass around the loop.
        const double t60 = std::max(0.2, s.decay * 6.0);
        // The loop makes about f0 passes a second. Decay 0.3 gives a t60 of 1.8 s, which at 220 Hz
        // is 396 passes of about 0.983 each.
        stringLoss = static_cast<float>(std::pow(0.001, 1.0 / (t60 * f0)));
    }

    float fmIndexScale = 1.0f;
    double f = f0;
    const float releaseFall = static_cast<float>(std::exp(-6.9 / (s.release * sr)));
    float pluckHeld = 1.0f;
    for (size_t k = 0; k < frames; ++k) {
        const double t = k * dt;
        float e = env.Next();
        // Written as a sum because frames - 64 would wrap around for notes shorter than 64
        // samples.
        if (k + 64 > frames) {
            e *= static_cast<float>(frames - k) / 64.0f;  // no click when the tail is cut
        }
        if (k % kControlBlock == 0) {
            // Pitch moves slowly: vibrato and the attack thump are updated once a block.
            f = f0;
            if (s.vibrato > 0.0f) {
                // Vibrato waits 0.18 s, then grows to full depth at 0.48 s, so short notes stay
                // straight.
                const double depth = s.vibrato * std::clamp((t - 0.18) / 0.3, 0.0, 1.0);
                f *= std::exp2(depth * Oscillator::Sine(vibPhase) / 12.0);
            }
            if (timbre == Timbre::Sub) {
                f *= 1.0 + 0.25 * std::exp(-t / 0.018);  // a little thump on the attack
            }
        }
        vibPhase += vibratoRate * dt;
        const double inc = f * dt;

        // The first pass, k = 0, always lands here; that matters because a new Svf has zero
        // coefficients and its low output would be silent until Set is called.
        if (subtractive && k % kControlBlock == 0) {
            float fc;
            if (timbre == Timbre::Brass) {
                // Brass brightness follows the loudness envelope, so it opens with the attack and
                // closes on release. The others start envAmount octaves above the base cutoff and
                // fall towards it: 1000 Hz with 2 octaves starts at 4000 Hz.
                fc = baseCutoff * std::pow(2.0f, s.envAmount * e);
            } else {
                fc = baseCutoff *
                     std::pow(2.0f, s.envAmount * static_cast<float>(std::exp(-t / s.filterDecay)));
            }
            const float q = std::max(0.5f, s.resonance);
            filterL.Set(fc, q, fsr);
            filterR.Set(fc, q, fsr);
            if (steep) {
                filterL2.Set(fc, 0.7f, fsr);
                filterR2.Set(fc, 0.7f, fsr);
            }
        }

        float l = 0.0f;
        float r = 0.0f;
        if (timbre == Timbre::Saw || timbre == Timbre::Brass || timbre == Timbre::Strings) {
            for (int v = 0; v < voices; ++v) {
                const double vi = inc * ratios[v];
                phases[v] += vi;
                phases[v] -= std::floor(phases[v]);
                const float x = Oscillator::Saw(phases[v], vi);
                l += x * voicePanL[v];
                r += x * voicePanR[v];
            }
            // A centred voice has a gain of 0.707 per side; the factor of root two brings it back
            // to 1.
            l *= voiceNorm * 1.41421356f;
            r *= voiceNorm * 1.41421356f;
            if (s.bassMode) {
                // A sine at the fundamental under the saw keeps the low end steady.
                carrierPhase += inc;
                const float sub = Oscillator::Sine(carrierPhase) * 0.4f;
                l += sub;
                r += sub;
            }
        } else if (timbre == Timbre::Square) {
            lfoPhase += 0.7 * dt;
            // The default width of 0.5 sways between 0.42 and 0.58; the clamp keeps extreme
            // settings from thinning the pulse to nothing.
            const double width = std::clamp(s.pulseWidth + 0.08 * Oscillator::Sine(lfoPhase), 0.1, 0.9);
            for (int v = 0; v < voices; ++v) {
                const double vi = inc * ratios[v];
                phases[v] += vi;
                phases[v] -= std::floor(phases[v]);
                const float x = Oscillator::Pulse(phases[v], vi, width);
                l += x * voicePanL[v];
                r += x * voicePanR[v];
            }
            l *= voiceNorm * 1.41421356f * 0.8f;
            r *= voiceNorm * 1.41421356f * 0.8f;
        } else if (timbre == Timbre::Fm) {
            modPhase += inc * s.fmRatio;
            carrierPhase += inc;
            if (k % kControlBlock == 0) {
                fmIndexScale = static_cast<float>(0.2 + 0.8 * std::exp(-t / s.fmDecay));
            }
            // The index is in radians, hence the division by two pi when it is added to a phase
            // counted in cycles.
            const float index =
                s.fmIndex * fmIndexScale * (0.55f + 0.45f * note.velocity) * (0.6f + note.tone * 0.8f);
            const float m = Oscillator::Sine(modPhase) * index;
            const float x = Oscillator::Sine(carrierPhase + m / 6.2831853f);
            // A second carrier a few cents off gives the electric-piano and bell shimmer.
            const float x2 = Oscillator::Sine(carrierPhase * 1.0018 + m / 6.2831853f * 0.7f);
            l = x * 0.75f + x2 * 0.25f;
            r = x * 0.25f + x2 * 0.75f;
        } else if (timbre == Timbre::Pluck) {
            const size_t n = string.size();
            const size_t i0 = stringPos;
            const size_t i1 = i0 + 1 == n ? 0 : i0 + 1;
            const float y = string[i0];
            const float averaged = 0.5f * (y + string[i1]);
            if (t > gate) {
                pluckHeld *= releaseFall;
            }
            // Mixing in the next sample damps high partials faster than low ones, so the string
            // darkens as it rings. The read above must come before this overwrite.
            string[i0] = (averaged * 0.7f + y * 0.3f) * stringLoss;
            stringPos = i1;
            // Soft saturation tames the pick's attack, so the ringing string can sit as loud as a held
            // note without spikes for the limiter.
            l = r = std::tanh(2.4f * y) * pluckHeld * 1.1f;
            // The string decays by itself, so the ADSR value is replaced by a 2 ms fade-in. That
            // also discards the end fade applied earlier, which is why it is repeated here.
            e = std::min(1.0f, static_cast<float>(t / 0.002));
            if (k + 64 > frames) {
                e *= static_cast<float>(frames - k) / 64.0f;
            }
        } else if (timbre == Timbre::Flute) {
            carrierPhase += inc;
            const float x = Oscillator::Sine(carrierPhase) + 0.22f * Oscillator::Sine(carrierPhase * 2.0) +
                            0.07f * Oscillator::Sine(carrierPhase * 3.0);
            if (k % kControlBlock == 0) {
                // Breath noise is centred an octave above the note and uses the pitch updated
                // earlier in this same block, so it follows the vibrato.
                filterL.Set(static_cast<float>(f * 2.0), 2.0f, fsr);
            }
            const float breath = filterL.Band(rng.Noise()) * 0.12f;
            l = r = (x + breath) * 0.8f;
        } else if (timbre == Timbre::Organ) {
            static const double ratiosOrgan[6] = {1.0, 2.0, 3.0, 4.0, 6.0, 8.0};
            static const float weights[6] = {1.0f, 0.55f, 0.35f, 0.22f, 0.12f, 0.07f};
            carrierPhase += inc;
            float x = 0.0f;
            for (int h = 0; h < 6; ++h) {
                // Partials near half the sample rate are dropped, as they would fold back as false
                // tones: at 44100 Hz, a 3000 Hz note keeps its sixth harmonic but loses the
                // eighth.
                if (f * ratiosOrgan[h] < fsr * 0.45) {
                    x += Oscillator::Sine(carrierPhase * ratiosOrgan[h]) * weights[h];
                }
            }
            x *= 0.45f;
            // A slow rotary sway between the sides.
            lfoPhase += 0.8 * dt;
            const float sway = 0.18f * Oscillator::Sine(lfoPhase);
            l = x * (1.0f + sway);
            r = x * (1.0f - sway);
        } else {  // sub
            carrierPhase += inc;
            const float drive = 1.0f + s.drive * 4.0f;
            // Dividing by tanh(drive) holds the peak at 1, so more drive adds harmonics without
            // raising the peak.
            const float x = std::tanh(Oscillator::Sine(carrierPhase) * drive) / std::tanh(drive);
            l = r = x;
        }

        if (subtractive) {
            l = filterL.Low(l);
            r = filterR.Low(r);
            // A second pass through separate filters doubles the slope; each side needs its own
            // pair because the filters hold state.
            if (steep) {
                l = filterL2.Low(l);
                r = filterR2.Low(r);
            }
        }
        const float g = e * amp;
        bus.Add(start + k, l * g, r * g, send);
    }
}

}  // namespace SongSynth
