#pragma once

#include <vector>

namespace TempoDrive {

// Integrated loudness (EBU R 128, LUFS) and sample peak of a song, and the gain that brings it to the
// loudness of the shipped songs without pushing its peak past the ceiling.
class LoudnessMeter {
public:
    struct Result {
        double lufs = -200.0;  // -200 for silence
        double peak = 0.0;     // linear sample peak
    };

    // Loudness the shipped songs are mastered to (their mean, measured with this meter).
    static constexpr double kTargetLufs = -12.9;
    // Highest sample after the gain: -1 dBFS leaves room for the encoder's overshoot.
    static constexpr double kPeakCeiling = 0.89;
    // Boosts beyond this only lift noise.
    static constexpr double kMaxGainDb = 12.0;

    static Result Measure(const std::vector<float>& interleaved, int channels, int sampleRate);
    // dB to apply so the song plays at kTargetLufs, limited by the peak ceiling and kMaxGainDb.
    static double GainDb(const Result& measured);
};

}  // namespace TempoDrive
