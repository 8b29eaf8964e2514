#include "data/music/import/BeatPhase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using TempoDrive::BeatPhase;

namespace {

constexpr int kRate = 44100;
constexpr double kBeat = 0.5;  // 120 BPM
constexpr double kSeconds = 40.0;

// A chord of three tones per span of `chordBeats` beats, stepping round a cycle of four chords.
double Chords(double t, int chordBeats) {
    static const double roots[] = {220.0, 174.6, 261.6, 196.0};
    const int chord = static_cast<int>(std::floor(t / (kBeat * chordBeats))) % 4;
    const double root = roots[chord];
    return 0.12 * (std::sin(2 * M_PI * root * t) + std::sin(2 * M_PI * root * 1.26 * t) +
                   std::sin(2 * M_PI * root * 1.5 * t));
}

// A short noise burst `at` beats into every beat (0: on the beat, 0.5: on the off-beat).
double Hit(double t, double at, double level) {
    const double since = std::fmod(t - at * kBeat + kBeat, kBeat);
    return level * std::sin(t * 91283.17) * std::sin(t * 23731.3) * std::exp(-since * 40.0);
}

struct Song {
    const char* name;
    int chordBeats;  // harmony changes on every chordBeats-th beat
    double hitOn;    // level of the hits on the beat
    double hitOff;   // level of the hits on the off-beat
};

std::vector<float> Render(const Song& song) {
    std::vector<float> mono(static_cast<size_t>(kSeconds * kRate));
    for (size_t i = 0; i < mono.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        mono[i] = static_cast<float>(Chords(t, song.chordBeats) + Hit(t, 0.0, song.hitOn) +
                                     Hit(t, 0.5, song.hitOff));
    }
    return mono;
}

std::vector<double> Grid(double first) {
    std::vector<double> beats;
    for (double t = first; t < kSeconds - 1.0; t += kBeat)
        beats.push_back(t);
    return beats;
}

// Every output beat within 15 ms of a true beat (multiples of kBeat), and nearly as many beats.
void ExpectOnTheBeat(const std::vector<double>& out, size_t count, const std::string& what) {
    EXPECT_GE(out.size() + 1, count) << what;
    for (double t : out) {
        const double error = std::fabs(t - kBeat * std::round(t / kBeat));
        ASSERT_LT(error, 0.015) << what << ": a beat at " << t << " s";
    }
}

}  // namespace

// Beats tracked on the beat stay; beats tracked half a beat off move onto it, whether the attacks, the
// harmony or both tell where the beat is, and where louder hits on the off-beat mislead the attacks.
TEST(BeatPhaseTest, TrackedBeatsEndOnTheBeatWhicheverPhaseTheTrackerChose) {
    const Song songs[] = {
        {"hits and chords on the beat", 4, 0.5, 0.0},
        {"no drums, a chord on every beat", 1, 0.0, 0.0},
        {"hats on every half beat, chords by the bar", 4, 0.3, 0.3},
        {"off-beat hits louder, a chord on every beat", 1, 0.2, 0.35},
    };
    for (const Song& song : songs) {
        const std::vector<float> mono = Render(song);
        for (double first : {0.0, 0.25}) {
            const std::vector<double> tracked = Grid(first);
            const std::vector<double> out = BeatPhase::Correct(tracked, mono, kRate);
            ExpectOnTheBeat(out, tracked.size(),
                            std::string(song.name) + (first > 0 ? ", tracked off" : ", tracked on"));
            if (first == 0.0) {
                EXPECT_EQ(out, tracked) << song.name;
            }
        }
    }
}

TEST(BeatPhaseTest, TooFewBeatsOrSilenceLeaveTheBeatsAlone) {
    const std::vector<double> few = {0.25, 0.75, 1.25};
    EXPECT_EQ(BeatPhase::Correct(few, std::vector<float>(kRate * 3, 0.1f), kRate), few);
    const std::vector<double> beats = Grid(0.25);
    EXPECT_EQ(
        BeatPhase::Correct(beats, std::vector<float>(static_cast<size_t>(kSeconds * kRate), 0.0f), kRate),
        beats);
}
