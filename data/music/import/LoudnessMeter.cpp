/*
 * Measures a decoded song with libebur128 and turns the result into a gain in dB. Measure gives
 * loudness and peak; GainDb takes them and does no audio work itself, so the caller applies the
 * gain.
 */
#include "data/music/import/LoudnessMeter.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>

namespace TempoDrive {

LoudnessMeter::Result LoudnessMeter::Measure(const std::vector<float>& interleaved, int channels,
                                             int sampleRate) {
    Result result;
    if (channels < 1 || sampleRate < 1 || interleaved.empty())
        return result;
    ebur128_state* state =
        ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(sampleRate), EBUR128_MODE_I);
    if (!state)
        return result;
    ebur128_add_frames_float(state, interleaved.data(), interleaved.size() / static_cast<size_t>(channels));
    double lufs = 0.0;
    // Silence yields minus infinity, which the finite check drops so that lufs keeps its default
    // of -200.
    if (ebur128_loudness_global(state, &lufs) == EBUR128_SUCCESS && std::isfinite(lufs))
        result.lufs = lufs;
    ebur128_destroy(&state);
    float peak = 0.0f;
    for (float s : interleaved)
        peak = std::max(peak, std::fabs(s));
    result.peak = peak;
    return result;
}

double LoudnessMeter::GainDb(const Result& measured) {
    if (measured.lufs <= -70.0 || measured.peak <= 0.0)
        return 0.0;
    double gain = kTargetLufs - measured.lufs;
    // At -20 LUFS with peak 0.5 the target asks for 7.1 dB, but the peak leaves about 5.0 dB, so
    // 5.0 is returned.
    const double peakRoom = 20.0 * std::log10(kPeakCeiling / measured.peak);
    gain = std::min({gain, peakRoom, kMaxGainDb});
    return gain;
}

}  // namespace TempoDrive
