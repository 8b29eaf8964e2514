/*
 * Decodes a whole audio file in fixed-size chunks, counting frames and tracking the largest
 * absolute sample, so both results come from decoded samples rather than the header.
 */
#include "AudioProbe.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace SongSynth {

bool AudioProbe::Read(const std::string& path, Result& result, std::string& error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        error = std::string("cannot be decoded: ") + sf_strerror(nullptr);
        return false;
    }
    constexpr sf_count_t kChunk = 8192;
    // A frame is one sample per channel, so the buffer needs kChunk times the channel count.
    std::vector<float> buffer(static_cast<size_t>(kChunk) * std::max(1, info.channels));
    sf_count_t frames = 0;
    float peak = 0.0f;
    for (;;) {
        const sf_count_t n = sf_readf_float(file, buffer.data(), kChunk);
        if (n <= 0) {
            break;
        }
        frames += n;
        for (sf_count_t i = 0; i < n * info.channels; ++i) {
            peak = std::max(peak, std::fabs(buffer[static_cast<size_t>(i)]));
        }
    }
    sf_close(file);
    if (frames == 0 || info.samplerate <= 0) {
        error = "holds no audio";
        return false;
    }
    // Integer division drops the fraction: 44101 frames at 44100 Hz give 1000 ms.
    result.lengthMs = frames * 1000 / info.samplerate;
    result.peak = peak;
    return true;
}

}  // namespace SongSynth
