#include "engine/audio/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

using namespace Engine;

namespace {

constexpr int kRate = 44100;

// Two seconds of stereo music at `level` (a chord, so peaks vary), with a pickup-like sound of `sound`
// peak mixed in at 0.5 s and again at 1.2 s (the spans returned).
struct Mixture {
    std::vector<float> sum;
    std::vector<MixLimiter::Span> spans;
};

Mixture Mix(float level, float sound) {
    Mixture m;
    const int frames = 2 * kRate;
    m.sum.resize(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float music = level * static_cast<float>(0.6 * std::sin(2 * std::numbers::pi * 110 * t) +
                                                       0.4 * std::sin(2 * std::numbers::pi * 277 * t + 1.0));
        m.sum[2 * i] = music;
        m.sum[2 * i + 1] = -music;
    }
    const int length = static_cast<int>(0.3 * kRate);
    for (int start : {kRate / 2, 12 * kRate / 10}) {
        m.spans.push_back({start, start + length});
        for (int j = 0; j < length; ++j) {
            const double t = static_cast<double>(j) / kRate;
            const float s =
                sound * static_cast<float>(std::exp(-6.0 * t) * std::sin(2 * std::numbers::pi * 880 * t));
            m.sum[2 * (start + j)] += s;
            m.sum[2 * (start + j) + 1] += s;
        }
    }
    return m;
}

// What the mix gave before the limiter: each sample rounded and clamped on its own.
std::vector<int16_t> Unlimited(const std::vector<float>& sum) {
    std::vector<int16_t> out(sum.size());
    std::transform(sum.begin(), sum.end(), out.begin(), AudioClip::ToPcm16);
    return out;
}

std::vector<int16_t> Limited(const MixLimiter& limiter, const Mixture& m) {
    std::vector<int16_t> out(m.sum.size());
    const int frames = static_cast<int>(m.sum.size() / 2);
    limiter.Render(m.sum.data(), 0, frames, 2, m.spans, 0, frames, out.data());
    return out;
}

int FullScale(const std::vector<int16_t>& pcm) {
    return static_cast<int>(
        std::count_if(pcm.begin(), pcm.end(), [](int16_t s) { return std::abs(s) >= 32767; }));
}

}  // namespace

TEST(MixLimiterTest, ALoudMixNeverReachesFullScaleAndItsGainMovesSmoothly) {
    const MixLimiter limiter(kRate);
    const Mixture m = Mix(0.9f, 0.63f);
    const std::vector<int16_t> before = Unlimited(m.sum);
    const std::vector<int16_t> after = Limited(limiter, m);
    EXPECT_GT(FullScale(before), 100) << "the plain sum clips";
    EXPECT_EQ(FullScale(after), 0);
    const int16_t ceiling = static_cast<int16_t>(std::lround(MixLimiter::kCeiling * 32767.0f));
    EXPECT_LE(*std::max_element(after.begin(), after.end()), ceiling);
    EXPECT_GE(*std::min_element(after.begin(), after.end()), -ceiling);

    // The gain (limited / sum where the sum is not near zero) never steps by more than the look-ahead
    // ramp allows from one frame to the next, and is back to 1 a release after the last sound.
    const double ramp = 1.0 / (MixLimiter::kLookAheadSeconds * kRate);
    double last = 1.0, lowest = 1.0;
    int lastFrame = -1;
    for (size_t i = 0; i < m.sum.size(); i += 2) {
        if (std::fabs(m.sum[i]) < 0.25f)
            continue;
        const double gain = after[i] / (m.sum[i] * 32767.0);
        const int frame = static_cast<int>(i / 2);
        if (lastFrame >= 0) {
            EXPECT_LE(std::fabs(gain - last), ramp * (frame - lastFrame) + 2e-3) << "frame " << frame;
        }
        last = gain;
        lastFrame = frame;
        lowest = std::min(lowest, gain);
    }
    EXPECT_LT(lowest, 0.8) << "the loud passage was limited";
    const int settled = static_cast<int>(m.spans.back().end + MixLimiter::kReleaseSeconds * kRate) + 2;
    EXPECT_TRUE(std::equal(after.begin() + 2 * settled, after.end(), before.begin() + 2 * settled));
}

TEST(MixLimiterTest, AQuietMixAndLoudMusicWithoutASoundAreBitExact) {
    const MixLimiter limiter(kRate);
    const Mixture quiet = Mix(0.5f, 0.4f);  // peaks about -1.2 dBFS: under the ceiling
    EXPECT_EQ(Limited(limiter, quiet), Unlimited(quiet.sum));

    // Music up to full scale with no sound in it is left as it is.
    Mixture loud = Mix(1.0f, 0.0f);
    loud.spans.clear();
    EXPECT_EQ(Limited(limiter, loud), Unlimited(loud.sum));
}

TEST(MixLimiterTest, AnyRangeRenderedWithItsContextMatchesTheWholeRendering) {
    const MixLimiter limiter(kRate);
    const Mixture m = Mix(0.9f, 0.63f);
    const std::vector<int16_t> whole = Limited(limiter, m);
    const int frames = static_cast<int>(m.sum.size() / 2);
    // Pieces of a streamed chunk, across the sounds' starts, peaks and releases.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{
             {0, 4096}, {22000, 22100}, {22050, 26146}, {24000, 24001}, {30000, 40000}, {57000, 61440}}) {
        const int lo = std::max(from - limiter.historyFrames(), 0);
        const int hi = std::min(to + limiter.lookAheadFrames(), frames);
        std::vector<int16_t> piece(static_cast<size_t>(to - from) * 2);
        limiter.Render(m.sum.data() + 2 * lo, lo, hi - lo, 2, m.spans, from, to, piece.data());
        EXPECT_TRUE(std::equal(piece.begin(), piece.end(), whole.begin() + 2 * from)) << from << "-" << to;
    }
}
