#include "SyncAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace SyncMeter {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

long Samples(double seconds) {
    return std::lround(seconds * kRate);
}

// Fourteen seconds of band-limited noise at a level that changes every quarter second.
MonoSignal Song() {
    MonoSignal song;
    song.sampleRate = kRate;
    song.samples.resize(static_cast<size_t>(Samples(14.0)));
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1 << 24);
    };
    double low = 0.0, swell = 0.5;
    for (size_t i = 0; i < song.samples.size(); ++i) {
        low += 0.2 * (2.0 * next() - 1.0 - low);
        if (i % static_cast<size_t>(Samples(0.25)) == 0)
            swell = 0.2 + 0.8 * next();
        song.samples[i] = static_cast<float>(swell * low);
    }
    return song;
}

// A tonal pickup sound with an abrupt start, like the game's: its correlation peaks once a period.
MonoSignal Tone(double seconds, double decay, double gain) {
    MonoSignal tone;
    tone.sampleRate = kRate;
    tone.samples.resize(static_cast<size_t>(Samples(seconds)));
    for (size_t i = 0; i < tone.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        tone.samples[i] =
            static_cast<float>(gain * std::exp(-t / decay) *
                               (std::sin(2.0 * kPi * 440.0 * t) + 0.5 * std::sin(2.0 * kPi * 1320.0 * t)));
    }
    return tone;
}

void AddAt(std::vector<float>& out, const MonoSignal& sound, long at) {
    for (size_t k = 0; k < sound.samples.size() && at + static_cast<long>(k) < static_cast<long>(out.size());
         ++k)
        if (at + static_cast<long>(k) >= 0)
            out[static_cast<size_t>(at + static_cast<long>(k))] += sound.samples[k];
}

TEST(SyncAnalysisTest, FindsEachPickupSoundAtItsOffsetOverOtherSoundsAndAcrossAPause) {
    const MonoSignal song = Song();
    const MonoSignal pickup = Tone(0.4, 0.08, 0.3);
    // Another sound of the game on the same note, swelling under one beat (a streak, a boost).
    const MonoSignal other = Tone(0.6, 0.4, 0.15);

    // The capture: a second of silence, the song to 11 s, a pause of 1.2 s, the rest of the song.
    const long lead = Samples(1.0), pauseAt = Samples(11.0), pause = Samples(1.2);
    MonoSignal capture;
    capture.sampleRate = kRate;
    capture.samples.assign(static_cast<size_t>(lead + pause) + song.samples.size(), 0.0f);
    auto captureOf = [&](long songSample) { return lead + songSample + (songSample >= pauseAt ? pause : 0); };
    for (long i = 0; i < static_cast<long>(song.samples.size()); ++i)
        capture.samples[static_cast<size_t>(captureOf(i))] = 0.9f * song.samples[static_cast<size_t>(i)];

    struct Case {
        int beatMs;
        double offsetMs;  // where the pickup sound is put, against its beat
    };
    const Case cases[] = {
        {2500, 0.0}, {3000, 3.0},  {3500, -1.5},  {4000, 0.0},
        {6500, 0.0}, {11300, 0.0}, {12500, 20.0}, {13000, 0.0},
    };
    std::vector<int> beats;
    for (const Case& c : cases) {
        beats.push_back(c.beatMs);
        const long beat = Samples(c.beatMs / 1000.0);
        AddAt(capture.samples, pickup, captureOf(beat) + Samples(c.offsetMs / 1000.0));
    }
    AddAt(capture.samples, other, captureOf(Samples(4.0)) - Samples(0.3));
    // The output's own rounding: what is heard is not exactly the song file's decoding (another decoder,
    // 16-bit buffers, peaks clipped), so the song never cancels out exactly.
    uint32_t state = 777;
    for (float& x : capture.samples) {
        state = state * 1664525u + 1013904223u;
        x = std::clamp(x + 0.02f * (static_cast<float>(state >> 8) / static_cast<float>(1 << 24) - 0.5f),
                       -0.4f, 0.4f);
    }

    SyncAnalysis analysis(capture, song, pickup, 1.0);
    std::string error;
    ASSERT_TRUE(analysis.FindSong(&error)) << error;
    EXPECT_NEAR(analysis.songStart(), static_cast<double>(lead), 1.0);
    const auto found = analysis.Measure(beats);
    ASSERT_EQ(found.size(), std::size(cases));
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_TRUE(found[i].found) << "beat " << cases[i].beatMs;
        // Within a sample of where it was put.
        EXPECT_NEAR(found[i].offsetMs, cases[i].offsetMs, 1000.0 / kRate + 1e-9)
            << "beat " << cases[i].beatMs;
    }
}

TEST(SyncAnalysisTest, ACaptureWithoutTheSongIsRefused) {
    MonoSignal silence;
    silence.sampleRate = kRate;
    silence.samples.assign(static_cast<size_t>(Samples(10.0)), 0.0f);
    SyncAnalysis analysis(silence, Song(), Tone(0.4, 0.08, 0.5), 1.0);
    std::string error;
    EXPECT_FALSE(analysis.FindSong(&error));
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
}

}  // namespace
}  // namespace SyncMeter
