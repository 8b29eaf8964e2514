/*
 * Synthesises drum hits into a MixBus without recorded samples. Render gives each hit its own seed
 * and hands it to RenderHit, which picks a recipe by voice and adds the sound sample by sample
 * from the hit's start time. The recipes combine sines, square waves and filtered noise, shaped by
 * envelopes. WriteSidechain is independent of this path: it looks only at the kicks and fills only
 * the bus's sidechain curve.
 */
#include "DrumKit.h"

#include <algorithm>
#include <cmath>

#include "Decay.h"
#include "Oscillator.h"
#include "Rng.h"
#include "Svf.h"

namespace SongSynth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Ratios of the six square waves that make hats and cymbals sound metallic rather than noisy.
constexpr double kMetalHz[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};

// Six square waves at inharmonic ratios: the metallic part of hats and cymbals.
class Metal {
public:
    // The offset is a time in seconds: each wave starts where it would be after running that long,
    // so two instances with different offsets do not move in step. Subtracting the floor leaves a
    // phase from 0 up to 1, the range Next works in.
    Metal(double tune, double offset, int sampleRate) {
        for (int i = 0; i < 6; ++i) {
            m_Inc[i] = kMetalHz[i] * tune / sampleRate;
            m_Phase[i] = offset * kMetalHz[i] * tune;
            m_Phase[i] -= std::floor(m_Phase[i]);
        }
    }
    float Next() {
        float sum = 0.0f;
        for (int i = 0; i < 6; ++i) {
            sum += m_Phase[i] < 0.5 ? 1.0f : -1.0f;
            m_Phase[i] += m_Inc[i];
            // One subtraction is enough as long as the fastest wave, 800 * tune, stays below the
            // sample rate.
            if (m_Phase[i] >= 1.0) {
                m_Phase[i] -= 1.0;
            }
        }
        return sum / 6.0f;
    }

private:
    double m_Inc[6];
    double m_Phase[6];
};

}  // namespace

DrumKit::DrumKit(const KitSettings& kit, uint64_t seed) : m_Kit(kit), m_Seed(seed) {}

// Each kick gives a straight 4 ms rise, then a fall with a 90 ms time constant, cut off at 320 ms
// when about 3 percent is left.
void DrumKit::WriteSidechain(const std::vector<DrumHit>& hits, MixBus& bus) {
    const int sr = bus.sampleRate;
    const size_t attack = static_cast<size_t>(0.004 * sr);
    const size_t length = static_cast<size_t>(0.32 * sr);
    for (const DrumHit& h : hits) {
        if (h.voice != DrumVoice::Kick) {
            continue;
        }
        const size_t start = static_cast<size_t>(std::llround(h.time * sr));
        // Soft kicks still weigh in strongly: velocity 0.5 gives 0.7, and 1.0 gives the full 1.
        const float depth = std::min(1.0f, 0.4f + h.velocity * 0.6f);
        for (size_t k = 0; k < length && start + k < bus.frames; ++k) {
            float v;
            if (k < attack) {
                v = static_cast<float>(k) / attack;
            } else {
                v = std::exp(-static_cast<float>(k - attack) / (0.09f * sr));
            }
            v *= depth;
            float& s = bus.sidechain[start + k];
            // Where two kicks overlap the larger value wins; a sum could rise above 1.
            s = std::max(s, v);
        }
    }
}

void DrumKit::Render(const std::vector<DrumHit>& hits, MixBus& bus) const {
    for (size_t i = 0; i < hits.size(); ++i) {
        // The seed includes the hit's place in the list, so repeated hits differ in their noise.
        // Inserting a hit early therefore also changes the noise of the hits after it.
        RenderHit(hits[i], bus, m_Seed * 1000003ull + i);
    }
}

// A Decay moves on by one sample with each Next call, so a loop may call each one only once per
// pass; a second call would make it fall twice as fast.
void DrumKit::RenderHit(const DrumHit& hit, MixBus& bus, uint64_t hitSeed) const {
    const int sr = bus.sampleRate;
    const double dt = 1.0 / sr;
    const size_t start = static_cast<size_t>(std::llround(hit.time * sr));
    const float vel = hit.velocity;
    Rng rng(hitSeed);
    MixBus::Send send;
    // The kit's gain is the base, and each voice multiplies its own level into it.
    send.gain = m_Kit.gain;
    double length = 0.5;
    // Each case renders its sound and returns; a voice without a case would add nothing to the
    // bus.
    switch (hit.voice) {
        case DrumVoice::Kick: {
            // Five time constants bring the body below 1 percent. The cap takes over once
            // kickDecay exceeds 0.24.
            length = std::min(1.2, m_Kit.kickDecay * 5.0);
            send.gain *= 0.8f;
            send.reverb = 0.02f;
            double phase = 0.0;
            const double fEnd = m_Kit.kickTune;
            const double fStart = fEnd * 3.4;
            Svf click;
            click.Set(3000.0f, 0.7f, static_cast<float>(sr));
            const size_t n = static_cast<size_t>(length * sr);
            Decay sweep(0.04, sr), body(m_Kit.kickDecay, sr), tickDecay(0.004, sr);
            for (size_t k = 0; k < n; ++k) {
                const double t = k * dt;
                // The pitch drops from 3.4 times the tuning toward the tuning: with kickTune 50 it
                // starts at 170 Hz and is near 94 Hz after 40 ms.
                const double f = fEnd + (fStart - fEnd) * sweep.Next();
                // The phase counts cycles and is summed step by step because f keeps changing; f *
                // t would give the wrong pitch during the sweep.
                phase += f * dt;
                const float amp = static_cast<float>(std::min(1.0, t / 0.0015)) * body.Next();
                const float tone = Oscillator::Sine(phase) * amp;
                const float tick = click.High(rng.Noise()) * tickDecay.Next() * 0.35f;
                // Velocity is applied after tanh, so a softer hit is quieter but just as
                // distorted.
                const float v = std::tanh(1.7f * (tone + tick)) * vel;
                bus.Add(start + k, v, v, send);
            }
            return;
        }
        case DrumVoice::Snare:
        case DrumVoice::Clap: {
            const bool clap = hit.voice == DrumVoice::Clap;
            length = clap ? 0.45 : m_Kit.snareDecay * 4.0;
            send.gain *= clap ? 0.55f : 0.5f;
            send.reverb = clap ? 0.28f : 0.22f;
            Svf bandL, bandR, high;
            bandL.Set(clap ? 1200.0f : 4200.0f, clap ? 1.6f : 0.5f, static_cast<float>(sr));
            // The right side gets a slightly higher filter and noise of its own, so the two sides
            // are not identical.
            bandR.Set(clap ? 1300.0f : 4400.0f, clap ? 1.6f : 0.5f, static_cast<float>(sr));
            high.Set(900.0f, 0.7f, static_cast<float>(sr));
            double phase1 = 0.0;
            double phase2 = 0.0;
            const size_t n = static_cast<size_t>(length * sr);
            Decay sweep(0.01, sr), bodyDecay(0.05, sr), noiseDecay(m_Kit.snareDecay, sr);
            for (size_t k = 0; k < n; ++k) {
                const double t = k * dt;
                float l;
                float r;
                if (clap) {
                    // Four quick bursts, then the tail: hands that do not land at once.
                    double env = 0.0;
                    for (int b = 0; b < 4; ++b) {
                        const double tb = t - b * 0.009;
                        if (tb >= 0.0) {
                            // The bursts start at 0, 9, 18 and 27 ms. The first three fade with a
                            // 5 ms time constant; the last one carries the 130 ms tail.
                            env += (b == 3 ? std::exp(-tb / 0.13) : std::exp(-tb / 0.005));
                        }
                    }
                    // Overlapping bursts are capped at 1: at 9 ms the first still adds about 0.17
                    // to the second's 1.0.
                    const float e = static_cast<float>(std::min(1.0, env)) * 1.6f;
                    l = bandL.Band(rng.Noise()) * e;
                    r = bandR.Band(rng.Noise()) * e;
                } else {
                    // With snareTone 200 the body starts at 250 Hz and settles to 200 with a 10 ms
                    // time constant. The second sine follows the same sweep at 1.78 times the
                    // pitch.
                    const double f = m_Kit.snareTone * (1.0 + 0.25 * sweep.Next());
                    phase1 += f * dt;
                    phase2 += f * 1.78 * dt;
                    const float body = (Oscillator::Sine(phase1) + 0.45f * Oscillator::Sine(phase2)) *
                                       bodyDecay.Next() * 0.7f;
                    const float noiseEnv = static_cast<float>(std::min(1.0, t / 0.001)) * noiseDecay.Next();
                    const float nl = high.High(bandL.Low(rng.Noise())) * noiseEnv * 0.9f;
                    // The right side reuses four fifths of the left side's noise, which keeps the
                    // snare near the centre with a little width.
                    const float nr = nl * 0.8f + bandR.Low(rng.Noise()) * noiseEnv * 0.2f;
                    l = body + nl;
                    r = body + nr;
                }
                bus.Add(start + k, l * vel, r * vel, send);
            }
            return;
        }
        case DrumVoice::ClosedHat:
        case DrumVoice::OpenHat:
        case DrumVoice::Crash: {
            const bool crash = hit.voice == DrumVoice::Crash;
            const bool open = hit.voice == DrumVoice::OpenHat;
            const double decay = crash ? 1.1 : (open ? 0.22 : m_Kit.hatDecay);
            // An open hat lasts as long as its hit asks, but at least 30 ms, which leaves room for
            // the 6 ms fade at its end.
            length = crash ? 3.2 : (open ? std::max(0.03, hit.duration) : m_Kit.hatDecay * 6.0);
            send.gain *= crash ? 0.3f : (open ? 0.26f : 0.28f);
            send.SetPan(crash ? 0.0f : 0.25f);
            send.reverb = crash ? 0.2f : 0.06f;
            // Each side runs two high-pass stages in series, which cut the lows more steeply than
            // one. A filter carries state between samples, so every stage needs its own object.
            Svf hpL, hpR, hp2L, hp2R;
            const float cutoff = crash ? 4500.0f : 7500.0f;
            hpL.Set(cutoff, 0.7f, static_cast<float>(sr));
            hpR.Set(cutoff * 1.05f, 0.7f, static_cast<float>(sr));
            hp2L.Set(cutoff, 0.7f, static_cast<float>(sr));
            hp2R.Set(cutoff * 1.05f, 0.7f, static_cast<float>(sr));
            const double tune = m_Kit.hatTone * (crash ? 2.3 : 1.5);
            const size_t n = static_cast<size_t>(length * sr);
            const size_t chokeFade = static_cast<size_t>(0.006 * sr);
            Decay fall(decay, sr);
            Metal metalL(tune, 0.0, sr), metalR(tune, 0.0007, sr);
            for (size_t k = 0; k < n; ++k) {
                const double t = k * dt;
                float env = static_cast<float>(std::min(1.0, t / 0.0008)) * fall.Next();
                // With a decay of 220 ms an open hat can still be loud when its duration ends;
                // ramping it down over the last samples avoids a click.
                if (open && k + chokeFade > n) {
                    env *= static_cast<float>(n - k) / chokeFade;
                }
                const float l = hp2L.High(hpL.High(metalL.Next() * 0.6f + rng.Noise() * 0.5f)) * env;
                // Hats send one signal to both sides and are placed by the pan alone. Only the
                // crash runs the right-hand chain, which also draws a second noise value per
                // sample.
                const float r =
                    crash ? hp2R.High(hpR.High(metalR.Next() * 0.6f + rng.Noise() * 0.5f)) * env : l;
                bus.Add(start + k, l * vel, r * vel, send);
            }
            return;
        }
        case DrumVoice::Shaker: {
            length = 0.12;
            send.gain *= 0.2f;
            send.SetPan(-0.35f);
            send.reverb = 0.08f;
            Svf band;
            band.Set(6500.0f, 0.9f, static_cast<float>(sr));
            const size_t n = static_cast<size_t>(length * sr);
            Decay fall(0.028, sr);
            for (size_t k = 0; k < n; ++k) {
                const double t = k * dt;
                // The 7 ms fade-in is much slower than the 1 ms of the toms, so the shaker swells
                // in softly instead of striking.
                const float env = static_cast<float>(std::min(1.0, t / 0.007)) * fall.Next();
                const float v = band.Band(rng.Noise()) * env * 1.5f * vel;
                bus.Add(start + k, v, v, send);
            }
            return;
        }
        case DrumVoice::PercHigh:
        case DrumVoice::PercMid:
        case DrumVoice::PercLow:
        case DrumVoice::TomHigh:
        case DrumVoice::TomMid:
        case DrumVoice::TomLow: {
            const bool tom = hit.voice == DrumVoice::TomHigh || hit.voice == DrumVoice::TomMid ||
                             hit.voice == DrumVoice::TomLow;
            // The percussion pitches follow percTune, while the toms have fixed ones.
            double f0 = 0.0;
            switch (hit.voice) {
                case DrumVoice::PercHigh:
                    f0 = 360.0 * m_Kit.percTune;
                    send.SetPan(-0.35f);
                    break;
                case DrumVoice::PercMid:
                    f0 = 255.0 * m_Kit.percTune;
                    send.SetPan(0.15f);
                    break;
                case DrumVoice::PercLow:
                    f0 = 175.0 * m_Kit.percTune;
                    send.SetPan(0.35f);
                    break;
                case DrumVoice::TomHigh:
                    f0 = 200.0;
                    send.SetPan(-0.3f);
                    break;
                case DrumVoice::TomMid:
                    f0 = 150.0;
                    send.SetPan(0.0f);
                    break;
                // Of the voices that share the outer case, only TomLow is left for this label.
                default:
                    f0 = 110.0;
                    send.SetPan(0.3f);
                    break;
            }
            const double decay = tom ? 0.25 : 0.15;
            length = decay * 5.0;
            send.gain *= tom ? 0.5f : 0.36f;
            send.reverb = tom ? 0.2f : 0.15f;
            Svf slap;
            slap.Set(2500.0f, 1.0f, static_cast<float>(sr));
            double phase1 = 0.0;
            double phase2 = 0.0;
            const size_t n = static_cast<size_t>(length * sr);
            Decay sweep(0.014, sr), fall(decay, sr), slapDecay(0.006, sr);
            for (size_t k = 0; k < n; ++k) {
                const double t = k * dt;
                // The pitch starts 35 percent high and drops quickly: a TomMid goes from 202.5 Hz
                // toward 150.
                const double f = f0 * (1.0 + 0.35 * sweep.Next());
                phase1 += f * dt;
                phase2 += f * 1.59 * dt;
                const float env = static_cast<float>(std::min(1.0, t / 0.001)) * fall.Next();
                // Squaring env makes the overtone die away twice as fast as the fundamental: when
                // env is 0.5, the overtone is down to 0.25 * 0.3 = 0.075.
                const float v =
                    (Oscillator::Sine(phase1) * env + Oscillator::Sine(phase2) * env * env * 0.3f +
                     slap.Band(rng.Noise()) * slapDecay.Next() * 0.4f) *
                    vel;
                bus.Add(start + k, v, v, send);
            }
            return;
        }
        case DrumVoice::Rim: {
            length = 0.08;
            send.gain *= 0.24f;
            send.SetPan(-0.15f);
            send.reverb = 0.18f;
            double p1 = 0.0;
            double p2 = 0.0;
            const size_t n = static_cast<size_t>(length * sr);
            // With a 12 ms time constant, about 0.1 percent is left when the 80 ms run out, so no
            // closing fade is needed.
            Decay fall(0.012, sr);
            for (size_t k = 0; k < n; ++k) {
                const double t = k * dt;
                p1 += 1750.0 * dt;
                p2 += 2830.0 * dt;
                const float env = static_cast<float>(std::min(1.0, t / 0.0005)) * fall.Next();
                const float v =
                    (Oscillator::Sine(p1) * 0.7f + Oscillator::Sine(p2) * 0.4f + rng.Noise() * 0.15f) * env *
                    vel;
                bus.Add(start + k, v, v, send);
            }
            return;
        }
        case DrumVoice::Riser: {
            length = std::max(0.1, hit.duration);
            send.gain *= 0.2f;
            send.reverb = 0.35f;
            Svf bandL, bandR;
            const size_t n = static_cast<size_t>(length * sr);
            for (size_t k = 0; k < n; ++k) {
                const double u = static_cast<double>(k) / n;
                // Retuning only every 32 samples saves work. The test also holds for k = 0, so the
                // filters are set before their first use.
                if (k % 32 == 0) {
                    // The centre rises by equal ratios in equal times: 300 Hz at the start, about
                    // 1643 Hz halfway and toward 9000 Hz at the end.
                    const float fc = static_cast<float>(300.0 * std::pow(30.0, u));
                    bandL.Set(fc, 2.2f, static_cast<float>(sr));
                    bandR.Set(fc * 1.08f, 2.2f, static_cast<float>(sr));
                }
                // Swells, then drops out for the last few milliseconds before the drop.
                const float env = static_cast<float>(u * u * std::min(1.0, (1.0 - u) * length / 0.03));
                // In the envelope, (1 - u) * length is the time left in seconds, so with 15 ms to
                // go the closing ramp stands at 0.5.
                bus.Add(start + k, bandL.Band(rng.Noise()) * env * vel * 2.0f,
                        bandR.Band(rng.Noise()) * env * vel * 2.0f, send);
            }
            return;
        }
    }
}

}  // namespace SongSynth
