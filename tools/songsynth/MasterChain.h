#pragma once

#include <vector>

namespace SongSynth {

// Final stage of a song: DC removal, loudness normalisation, a look-ahead peak limiter and the
// end fade. Offline, so the limiter sees the whole song and never lets a sample past the ceiling.
class MasterChain {
public:
    struct Stats {
        double peakDb = -120.0;
        double rmsDb = -120.0;      // whole song
        double loudestDb = -120.0;  // RMS of the loudest 3 s window
        double dcOffset = 0.0;
    };

    struct Settings {
        double targetRmsDb = -15.0;
        double ceilingDb = -1.5;
        double fadeOutSeconds = 2.0;
    };

    static Stats Process(std::vector<float>& left, std::vector<float>& right, int sampleRate,
                         const Settings& settings);
    static Stats Measure(const std::vector<float>& left, const std::vector<float>& right, int sampleRate);
};

}  // namespace SongSynth
