#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {

MixLimiter::MixLimiter(int sampleRate, int maxHistoryFrames)
    : m_lookAheadFrames(std::max(1, static_cast<int>(std::lround(kLookAheadSeconds * sampleRate)))),
      m_releaseFrames(std::clamp(static_cast<int>(std::lround(kReleaseSeconds * sampleRate)), 1,
                                 std::max(1, maxHistoryFrames - kMargin))) {}

void MixLimiter::Render(const float* sum, int64_t first, int frames, int channels,
                        const std::vector<Span>& spans, int64_t from, int64_t to, int16_t* out) const {
    const int begin = static_cast<int>(std::clamp<int64_t>(from - first, 0, frames));
    const int end = static_cast<int>(std::clamp<int64_t>(to - first, begin, frames));
    // The gain each frame must not exceed, in units of 2^-24: ceiling / peak where a sound is in it and the
    // peak is over. Whole numbers keep the ramps exact, so any range sees the same gains.
    std::vector<int32_t> limit;
    for (const Span& span : spans) {
        const int a = static_cast<int>(std::clamp<int64_t>(span.begin - first, 0, frames));
        const int b = static_cast<int>(std::clamp<int64_t>(span.end - first, a, frames));
        for (int i = a; i < b; ++i) {
            float peak = 0.0f;
            for (int c = 0; c < channels; ++c)
                peak = std::max(peak, std::fabs(sum[static_cast<size_t>(i) * channels + c]));
            if (!(peak > kCeiling))
                continue;
            if (limit.empty())
                limit.assign(static_cast<size_t>(frames), kUnity);
            const auto g = static_cast<int32_t>(static_cast<double>(kCeiling) / peak * kUnity);
            limit[static_cast<size_t>(i)] = std::min(limit[static_cast<size_t>(i)], g);
        }
    }
    const float* in = sum + static_cast<size_t>(begin) * channels;
    const size_t samples = static_cast<size_t>(end - begin) * channels;
    if (limit.empty()) {
        for (size_t i = 0; i < samples; ++i)
            out[i] = AudioClip::ToPcm16(in[i]);
        return;
    }
    // Release: each limit relaxes forward to unity over m_releaseFrames; look-ahead: backward over
    // m_lookAheadFrames. Both stop at exactly unity, so beyond a ramp's reach the gain is 1 again.
    const int32_t release = (kUnity + m_releaseFrames - 1) / m_releaseFrames;
    const int32_t attack = (kUnity + m_lookAheadFrames - 1) / m_lookAheadFrames;
    std::vector<int32_t> gain(static_cast<size_t>(end));
    int32_t g = kUnity;
    for (int i = 0; i < end; ++i) {
        g = std::min(limit[static_cast<size_t>(i)], std::min(kUnity, g + release));
        gain[static_cast<size_t>(i)] = g;
    }
    g = kUnity;
    for (int i = frames - 1; i >= begin; --i) {
        g = std::min(limit[static_cast<size_t>(i)], std::min(kUnity, g + attack));
        if (i < end)
            gain[static_cast<size_t>(i)] = std::min(gain[static_cast<size_t>(i)], g);
    }
    for (int i = begin; i < end; ++i) {
        const int32_t k = gain[static_cast<size_t>(i)];
        const float scale = static_cast<float>(k) / static_cast<float>(kUnity);
        for (int c = 0; c < channels; ++c) {
            const float s = sum[static_cast<size_t>(i) * channels + c];
            out[static_cast<size_t>(i - begin) * channels + c] =
                AudioClip::ToPcm16(k == kUnity ? s : s * scale);
        }
    }
}

}  // namespace Engine
