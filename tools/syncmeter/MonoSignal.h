#pragma once

#include <string>
#include <vector>

namespace SyncMeter {

// One channel of audio: the channels of a file averaged, full scale at +-1.
struct MonoSignal {
    std::vector<float> samples;
    int sampleRate = 0;
    // Samples of any channel at full scale (a 16-bit sample's 32767 or more) in the file: clipping.
    long long fullScale = 0;

    // Reads any file libsndfile can (WAV, MP3, OGG); false with *error when it cannot.
    static bool Load(const std::string& path, MonoSignal& out, std::string* error);
    // This signal played `speed` times as fast and sampled at `rate` (linear interpolation).
    MonoSignal Resampled(int rate, double speed) const;
    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

}  // namespace SyncMeter
