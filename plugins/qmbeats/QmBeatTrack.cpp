// Beat tracking with the Queen Mary DSP library, built as its own shared object. The library carries a
// double-precision KISS FFT under the same C names as the float KISS FFTs elsewhere in the process, so the
// module is loaded into a link namespace of its own (see BeatTracker), with its own C and C++ runtimes:
// it exposes C functions only, and no exception leaves it.
#include <qm-dsp/dsp/onsets/DetectionFunction.h>
#include <qm-dsp/dsp/tempotracking/TempoTrackV2.h>

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

// The beat path's weights: kAlpha of each beat's score is carried from the best predecessor, and
// kTightness narrows the window of beat intervals around the tracked period. Twice the library's usual
// tightness keeps one phase through a song: looser, the path slides half a beat onto syncopated kicks
// for a few bars and back (which BeatPhase cannot mend, as it decides once for the song); much tighter,
// it no longer follows tempo drift.
constexpr double kAlpha = 0.9;
constexpr double kTightness = 8.0;

int Track(const float* mono, size_t count, int sampleRate, unsigned hop, double** beats, size_t* beatCount) {
    DFConfig config{};
    config.stepSize = hop;
    config.frameLength = hop * 2;
    config.DFType = DF_COMPLEXSD;
    config.dbRise = 3.0;
    config.adaptiveWhitening = false;
    config.whiteningRelaxCoeff = -1.0;
    config.whiteningFloor = -1.0;
    DetectionFunction detection(config);

    // Frame k covers samples [k * hop - hop, k * hop + hop): centred on k * hop.
    std::vector<double> frame(config.frameLength, 0.0);
    std::vector<double> df;
    df.reserve(count / hop + 2);
    const long long n = static_cast<long long>(count);
    for (long long centre = 0; centre < n; centre += hop) {
        for (unsigned i = 0; i < config.frameLength; ++i) {
            const long long at = centre - static_cast<long long>(hop) + static_cast<long long>(i);
            frame[i] = at >= 0 && at < n ? static_cast<double>(mono[at]) : 0.0;
        }
        df.push_back(detection.processTimeDomain(frame.data()));
    }
    if (df.size() < 8)
        return 0;
    // The first values only see the start-up of the spectral history.
    df[0] = df[1] = 0.0;

    TempoTrackV2 tracker(static_cast<float>(sampleRate), hop);
    // The tracker fills one period per detection-function value in place.
    std::vector<double> periods(df.size(), 0.0);
    std::vector<double> tempi;
    tracker.calculateBeatPeriod(df, periods, tempi);
    std::vector<double> frames;
    tracker.calculateBeats(df, periods, frames, kAlpha, kTightness);
    if (frames.empty())
        return 0;
    *beats = static_cast<double*>(std::malloc(frames.size() * sizeof(double)));
    if (!*beats)
        return 1;
    for (size_t i = 0; i < frames.size(); ++i)
        (*beats)[i] = frames[i] * hop / sampleRate;
    *beatCount = frames.size();
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int tempodrive_qm_track(const float* mono, size_t count,
                                                                          int sampleRate, unsigned hop,
                                                                          double** beats, size_t* beatCount) {
    *beats = nullptr;
    *beatCount = 0;
    if (!mono || sampleRate <= 0 || hop < 2)
        return 1;
    try {
        return Track(mono, count, sampleRate, hop, beats, beatCount);
    } catch (...) {  // the caller's runtime could not unwind this module's exception
        std::free(*beats);
        *beats = nullptr;
        *beatCount = 0;
        return 1;
    }
}

extern "C" __attribute__((visibility("default"))) void tempodrive_qm_free(double* beats) {
    std::free(beats);
}
