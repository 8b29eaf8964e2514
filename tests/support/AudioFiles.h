#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace TestSupport {

// Audio files made for a test, in memory.
class AudioFiles {
public:
    // `seconds` of interleaved frames, each channel the same: signal(t) at t seconds, full scale 1.
    static std::vector<float> Render(double seconds, int rate, int channels,
                                     const std::function<float(double t)>& signal);
    // The frames encoded by libsndfile as `sfFormat` (SF_FORMAT_WAV | SF_FORMAT_PCM_16, MPEG layer III,
    // OGG Vorbis ...): the file's bytes.
    static std::vector<uint8_t> Encode(int sfFormat, int channels, int rate,
                                       const std::vector<float>& frames);
};

}  // namespace TestSupport
