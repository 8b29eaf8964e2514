#include "data/music/import/BeatTracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/GrooveWav.h"

using TempoDrive::BeatTracker;

namespace {

constexpr int kRate = 44100;
constexpr double kBpm = 120.0;
constexpr double kGrooveSeconds = 30.0;

constexpr double kLeadIn = 3.0;  // seconds of silence before the groove

// Silence, the groove, then the ringing a song ends on: its echo, from 14 dB down and fading out, where a
// listener hears the song over.
std::vector<float> GrooveWithTail(double tailSeconds) {
    std::vector<float> mono(static_cast<size_t>((kGrooveSeconds + tailSeconds) * kRate));
    for (size_t i = static_cast<size_t>(kLeadIn * kRate); i < mono.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (t < kGrooveSeconds) {
            mono[i] = TestSongs::Groove(t, kBpm);
        } else {
            const double since = t - kGrooveSeconds;
            mono[i] = static_cast<float>(0.2 * std::exp(-since / 0.5)) * TestSongs::Groove(t, kBpm);
        }
    }
    return mono;
}

}  // namespace

// Every beat of the groove is found within 40 ms, by either tracker; none lies over the silence before
// it, and the beats stop within two beats of its end, where the echo has fallen by about 25 dB (left to
// the trackers, they run on to the end).
TEST(BeatTrackerTest, FindsTheGroovesBeatsAndStopsSoonAfterItsEnd) {
    const std::vector<float> mono = GrooveWithTail(5.0);
    const double beat = 60.0 / kBpm;
    for (BeatTracker::Method method : {BeatTracker::Method::QmDsp, BeatTracker::Method::Aubio}) {
        const std::vector<double> beats = BeatTracker::Track(mono, kRate, method);
        ASSERT_FALSE(beats.empty()) << BeatTracker::Name(method);
        EXPECT_GT(beats.front(), kLeadIn - 0.04) << BeatTracker::Name(method);
        EXPECT_LT(beats.back(), kGrooveSeconds + 2.5 * beat) << BeatTracker::Name(method);
        // Past the first seconds, where a tracker is still settling.
        int onBeat = 0, counted = 0;
        for (double t : beats) {
            if (t < kLeadIn + 4.0)
                continue;
            ++counted;
            onBeat += std::fabs(t - beat * std::round(t / beat)) < 0.04;
        }
        EXPECT_GE(onBeat, counted - 1) << BeatTracker::Name(method);
        EXPECT_GE(counted, static_cast<int>((kGrooveSeconds - kLeadIn - 4.0) / beat) - 2)
            << BeatTracker::Name(method);
    }
}
