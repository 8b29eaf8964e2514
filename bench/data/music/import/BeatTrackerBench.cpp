// Analysis cost of an imported song: a 4-minute song (a shipped song repeated to 240 s), mono 44.1 kHz,
// through each beat tracker on one thread, and its loudness measurement.
//   BM_TrackBeats/0  aubio      BM_TrackBeats/1  qm-dsp (the import's tracker)
//   BM_BeatPhase                the whole-song phase decision alone (part of BM_TrackBeats)
//   BM_MeasureLoudness          integrated loudness of the stereo song

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "data/music/import/AudioDecoder.h"
#include "data/music/import/BeatPhase.h"
#include "data/music/import/BeatTracker.h"
#include "data/music/import/LoudnessMeter.h"

namespace {

using TempoDrive::AudioDecoder;

// Prepares one long song and times beat tracking, the phase decision and the loudness measurement
// on it. The song is decoded on the first call and kept in a static, so the benchmarks share it
// and fetch it before their timed loops. The mono mix and the beats that a benchmark needs as
// input are also made before its loop, so only the call under test is timed. The beat benchmarks
// skip with an error when their input comes out empty.
const AudioDecoder::Audio& FourMinuteSong() {
    static const AudioDecoder::Audio song = [] {
        AudioDecoder::Audio one;
        std::string error;
        AudioDecoder::Decode(std::string(TEMPODRIVE_GENERATED_ASSETS) + "/GLOBAL/HOT01.mp3", one, error);
        // The copy carries over the sample rate and channel count; only the samples are rebuilt.
        AudioDecoder::Audio four = one;
        four.interleaved.clear();
        // Counts single samples, not frames: 240 s at 44100 Hz in stereo is 21168000.
        const size_t wanted = static_cast<size_t>(240 * one.sampleRate * one.channels);
        // Without the empty test a song with no samples would loop forever. Whole copies are
        // appended, so a 100 s song goes in three times and is cut from 300 s to 240 s below.
        while (!one.interleaved.empty() && four.interleaved.size() < wanted)
            four.interleaved.insert(four.interleaved.end(), one.interleaved.begin(), one.interleaved.end());
        // The min keeps an empty song empty instead of filling it with 240 s of silence.
        four.interleaved.resize(std::min(wanted, four.interleaved.size()));
        return four;
    }();
    return song;
}

void BM_TrackBeats(benchmark::State& state) {
    const AudioDecoder::Audio& song = FourMinuteSong();
    const std::vector<float> mono = song.Mono();
    if (mono.empty()) {
        state.SkipWithError("HOT01.mp3 not generated");
        return;
    }
    // The Arg values registered below are cast straight to Method, so they must stay in step with
    // that enum.
    const auto method = static_cast<TempoDrive::BeatTracker::Method>(state.range(0));
    size_t beats = 0;
    for (auto _ : state)
        beats = TempoDrive::BeatTracker::Track(mono, song.sampleRate, method).size();
    state.SetLabel(std::string(TempoDrive::BeatTracker::Name(method)) + ", " + std::to_string(beats) +
                   " beats in " + std::to_string(song.seconds()) + " s");
}
BENCHMARK(BM_TrackBeats)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BeatPhase(benchmark::State& state) {
    const AudioDecoder::Audio& song = FourMinuteSong();
    const std::vector<float> mono = song.Mono();
    const std::vector<double> beats = TempoDrive::BeatTracker::Track(mono, song.sampleRate);
    if (beats.empty()) {
        state.SkipWithError("HOT01.mp3 not generated");
        return;
    }
    // DoNotOptimize keeps the unused result alive, so the compiler cannot drop the work. Each pass
    // starts from the same uncorrected beats.
    for (auto _ : state)
        benchmark::DoNotOptimize(TempoDrive::BeatPhase::Correct(beats, mono, song.sampleRate));
}
BENCHMARK(BM_BeatPhase)->Unit(benchmark::kMillisecond);

void BM_MeasureLoudness(benchmark::State& state) {
    const AudioDecoder::Audio& song = FourMinuteSong();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TempoDrive::LoudnessMeter::Measure(song.interleaved, song.channels, song.sampleRate));
}
BENCHMARK(BM_MeasureLoudness)->Unit(benchmark::kMillisecond);

}  // namespace
