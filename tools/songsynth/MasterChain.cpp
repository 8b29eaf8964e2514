/*
 * Measures stereo audio and finishes a song in place: DC filtering, gain to a loudness target,
 * peak limiting and fades at both ends. Process measures after the DC filter to choose the gain,
 * and again at the end so the returned stats describe the finished audio. The limiter has to
 * follow the gain, because the gain is what pushes peaks over the ceiling. When the channels
 * differ in length, measuring, gain, limiting and fades cover the length of the shorter one.
 */
#include "MasterChain.h"

#include <algorithm>
#include <cmath>

namespace SongSynth {

namespace {

// Amplitudes at or below 1e-9 map to a fixed -180 dB, so digital silence gives a finite figure
// instead of minus infinity.
double ToDb(double v) {
    return v > 1e-9 ? 20.0 * std::log10(v) : -180.0;
}

void RemoveDc(std::vector<float>& x, int sampleRate) {
    // First-order high-pass near 15 Hz.
    const float r = 1.0f - 2.0f * 3.14159265f * 15.0f / sampleRate;
    float prevIn = 0.0f;
    float prevOut = 0.0f;
    for (float& v : x) {
        // The input difference cancels a constant offset, and the r term feeds back the last
        // output so that slow content is kept. At 44.1 kHz r is about 0.998.
        const float out = v - prevIn + r * prevOut;
        prevIn = v;
        prevOut = out;
        v = out;
    }
}

}  // namespace

MasterChain::Stats MasterChain::Measure(const std::vector<float>& left, const std::vector<float>& right,
                                        int sampleRate) {
    Stats s;
    const size_t n = std::min(left.size(), right.size());
    if (n == 0) {
        // Empty input keeps the -120 dB defaults and avoids dividing by n below.
        return s;
    }
    double peak = 0.0;
    double sumSq = 0.0;
    double sum = 0.0;
    const size_t window = static_cast<size_t>(sampleRate) * 3;
    double windowSq = 0.0;
    double loudest = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double l = left[i];
        const double r = right[i];
        peak = std::max({peak, std::fabs(l), std::fabs(r)});
        const double sq = (l * l + r * r) * 0.5;
        sumSq += sq;
        sum += (l + r) * 0.5;
        windowSq += sq;
        // Sliding sum: from here on the sample leaving the window is subtracted, so windowSq spans
        // exactly 3 s (132300 samples at 44.1 kHz) without summing again.
        if (i >= window) {
            const double ol = left[i - window];
            const double orr = right[i - window];
            windowSq -= (ol * ol + orr * orr) * 0.5;
        }
        if (i + 1 >= window) {
            loudest = std::max(loudest, windowSq / static_cast<double>(window));
        }
    }
    s.peakDb = ToDb(peak);
    s.rmsDb = ToDb(std::sqrt(sumSq / n));
    // Audio shorter than 3 s completes no window and leaves loudest at 0, so the RMS of the whole
    // input stands in.
    s.loudestDb = ToDb(std::sqrt(loudest > 0.0 ? loudest : sumSq / n));
    s.dcOffset = sum / n;
    return s;
}

MasterChain::Stats MasterChain::Process(std::vector<float>& left, std::vector<float>& right, int sampleRate,
                                        const Settings& settings) {
    const size_t n = std::min(left.size(), right.size());
    RemoveDc(left, sampleRate);
    RemoveDc(right, sampleRate);

    // Normalise on the loud part of the song, so quiet intros and the tail do not push the level up.
    const Stats before = Measure(left, right, sampleRate);
    // The target applies to the loudest 3 s, set 3 dB above the RMS setting. With the default -15
    // the aim is -12 dB, so a song measured at -18 dB gets +6 dB, a factor of about 2.
    const double target = settings.targetRmsDb + 3.0;
    const float gain = static_cast<float>(std::pow(10.0, (target - before.loudestDb) / 20.0));
    for (size_t i = 0; i < n; ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }

    // Look-ahead limiter in two passes: required gain per sample, a backward pass that ramps the
    // gain down ahead of each peak, and a forward pass that lets it recover smoothly.
    const float ceiling = static_cast<float>(std::pow(10.0, settings.ceilingDb / 20.0));
    std::vector<float> g(n);
    for (size_t i = 0; i < n; ++i) {
        const float peak = std::max(std::fabs(left[i]), std::fabs(right[i]));
        g[i] = peak > ceiling ? ceiling / peak : 1.0f;
    }
    const float attackStep = 1.0f / (0.004f * sampleRate);
    // Walking backwards, the gain may rise by at most attackStep per sample, so in playing order
    // it falls no faster than that. At 44.1 kHz the step is about 0.0057, so a drop to 0.5 begins
    // some 88 samples before the peak.
    for (size_t i = n; i-- > 1;) {
        g[i - 1] = std::min(g[i - 1], g[i] + attackStep);
    }
    const float release = 1.0f - std::exp(-1.0f / (0.12f * sampleRate));
    float current = 1.0f;
    for (size_t i = 0; i < n; ++i) {
        // Taking the minimum with g[i] keeps the recovery, with its time constant of 0.12 s, from
        // lifting a sample over the ceiling.
        current = std::min(g[i], current + (1.0f - current) * release);
        left[i] *= current;
        right[i] *= current;
    }

    // Short fade in against a click and the end fade of the tail.
    const size_t fadeIn = std::min(n, static_cast<size_t>(sampleRate / 200));
    // About 5 ms, 220 samples at 44.1 kHz. Both fades only scale down, so they can follow the
    // limiter without breaking the ceiling.
    for (size_t i = 0; i < fadeIn; ++i) {
        const float f = static_cast<float>(i) / fadeIn;
        left[i] *= f;
        right[i] *= f;
    }
    const size_t fadeOut = std::min(n, static_cast<size_t>(settings.fadeOutSeconds * sampleRate));
    for (size_t k = 0; k < fadeOut; ++k) {
        const size_t i = n - fadeOut + k;
        const float f = 1.0f - static_cast<float>(k) / fadeOut;
        // Squaring makes the fade drop faster at first: halfway through, the level is 0.25 rather
        // than 0.5.
        left[i] *= f * f;
        right[i] *= f * f;
    }

    return Measure(left, right, sampleRate);
}

}  // namespace SongSynth
