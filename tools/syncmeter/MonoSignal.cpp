/*
 * Decodes an audio file through libsndfile into averaged mono floats, and makes copies at another
 * rate or speed. Load counts full-scale samples while the channels are still separate; Resampled
 * then works on the mono data alone and leaves its source unchanged.
 */
#include "MonoSignal.h"

#include <sndfile.h>

#include <cmath>

namespace SyncMeter {

bool MonoSignal::Load(const std::string& path, MonoSignal& out, std::string* error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // There is no handle after a failed open, so the library's error is asked for with a null
        // one. out is still untouched here.
        if (error)
            *error = path + ": " + sf_strerror(nullptr);
        return false;
    }
    out.sampleRate = info.samplerate;
    out.samples.clear();
    out.fullScale = 0;
    std::vector<float> block(static_cast<size_t>(8192) * info.channels);
    for (;;) {
        // The count is in frames, one sample per channel, hence a block of 8192 times the channel
        // count.
        const sf_count_t got = sf_readf_float(file, block.data(), 8192);
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got; ++i) {
            float sum = 0.0f;
            for (int c = 0; c < info.channels; ++c) {
                const float s = block[static_cast<size_t>(i * info.channels + c)];
                sum += s;
                // Tested before averaging, which would hide it: 1.0 on the left and 0.0 on the
                // right average to 0.5.
                out.fullScale += std::fabs(s) >= 32767.0f / 32768.0f;
            }
            out.samples.push_back(sum / static_cast<float>(info.channels));
        }
    }
    sf_close(file);
    if (out.samples.empty() || out.sampleRate <= 0) {
        if (error)
            *error = path + ": no audio in the file";
        return false;
    }
    return true;
}

MonoSignal MonoSignal::Resampled(int rate, double speed) const {
    MonoSignal out;
    out.sampleRate = rate;
    if (rate == sampleRate && speed == 1.0) {
        out.samples = samples;
        return out;
    }
    // Source samples per output sample: at equal rates and speed 1.25, 10 samples become 8, and
    // output 3 reads position 3.75, three quarters of the way from sample 3 to 4.
    const double step = speed * sampleRate / rate;
    const size_t n = static_cast<size_t>(static_cast<double>(samples.size()) / step);
    out.samples.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) * step;
        const size_t i0 = static_cast<size_t>(t);
        // When step is below 1 the last outputs can lie past the final sample; the clamp makes
        // them repeat it.
        const size_t i1 = std::min(i0 + 1, samples.size() - 1);
        const float f = static_cast<float>(t - static_cast<double>(i0));
        out.samples[i] = samples[i0] + (samples[i1] - samples[i0]) * f;
    }
    return out;
}

}  // namespace SyncMeter
