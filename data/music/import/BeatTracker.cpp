#include "data/music/import/BeatTracker.h"

#include <aubio/aubio.h>
#include <qm-dsp/dsp/onsets/DetectionFunction.h>
#include <qm-dsp/dsp/tempotracking/TempoTrackV2.h>

#include <algorithm>
#include <cmath>

namespace TempoDrive {

namespace {

// Hop of the onset functions: about 11.6 ms at 44.1 kHz, scaled for other rates.
unsigned HopFor(int sampleRate) {
    return std::max(64u, static_cast<unsigned>(std::lround(512.0 * sampleRate / 44100.0)) & ~1u);
}

std::vector<double> TrackAubio(const std::vector<float>& mono, int sampleRate) {
    const unsigned hop = HopFor(sampleRate);
    const unsigned window = hop * 2;
    aubio_tempo_t* tempo = new_aubio_tempo("default", window, hop, static_cast<uint_t>(sampleRate));
    fvec_t* in = new_fvec(hop);
    fvec_t* out = new_fvec(2);
    std::vector<double> beats;
    for (size_t start = 0; start + hop <= mono.size(); start += hop) {
        std::copy(mono.begin() + static_cast<std::ptrdiff_t>(start),
                  mono.begin() + static_cast<std::ptrdiff_t>(start + hop), in->data);
        aubio_tempo_do(tempo, in, out);
        if (out->data[0] != 0.0f)
            beats.push_back(static_cast<double>(aubio_tempo_get_last_s(tempo)));
    }
    del_fvec(out);
    del_fvec(in);
    del_aubio_tempo(tempo);
    return beats;
}

// The detection function peaks slightly after an onset (half its analysis window): measured as a
// mean lateness of 14..16 ms on the catalogue songs.
constexpr double kQmLatencySeconds = 0.015;

std::vector<double> TrackQm(const std::vector<float>& mono, int sampleRate) {
    const unsigned hop = HopFor(sampleRate);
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
    df.reserve(mono.size() / hop + 2);
    const long long n = static_cast<long long>(mono.size());
    for (long long centre = 0; centre < n; centre += hop) {
        for (unsigned i = 0; i < config.frameLength; ++i) {
            const long long at = centre - static_cast<long long>(hop) + static_cast<long long>(i);
            frame[i] = at >= 0 && at < n ? static_cast<double>(mono[static_cast<size_t>(at)]) : 0.0;
        }
        df.push_back(detection.processTimeDomain(frame.data()));
    }
    if (df.size() < 8)
        return {};
    // The first values only see the start-up of the spectral history.
    df[0] = df[1] = 0.0;

    TempoTrackV2 tracker(static_cast<float>(sampleRate), hop);
    // The tracker fills one period per detection-function value in place.
    std::vector<double> periods(df.size(), 0.0);
    std::vector<double> tempi;
    tracker.calculateBeatPeriod(df, periods, tempi);
    std::vector<double> frames;
    tracker.calculateBeats(df, periods, frames);
    std::vector<double> beats;
    beats.reserve(frames.size());
    for (double f : frames)
        beats.push_back(f * hop / sampleRate - kQmLatencySeconds);
    return beats;
}

}  // namespace

std::vector<double> BeatTracker::Track(const std::vector<float>& mono, int sampleRate, Method method) {
    if (mono.empty() || sampleRate <= 0)
        return {};
    // Silence has no beats; the trackers would still lay a grid over it.
    double energy = 0.0;
    for (float s : mono)
        energy += static_cast<double>(s) * s;
    if (std::sqrt(energy / static_cast<double>(mono.size())) < 1e-4)
        return {};
    std::vector<double> beats =
        method == Method::Aubio ? TrackAubio(mono, sampleRate) : TrackQm(mono, sampleRate);
    std::sort(beats.begin(), beats.end());
    beats.erase(std::unique(beats.begin(), beats.end()), beats.end());
    const double length = static_cast<double>(mono.size()) / sampleRate;
    beats.erase(std::remove_if(beats.begin(), beats.end(), [&](double t) { return t < 0.0 || t >= length; }),
                beats.end());
    return beats;
}

const char* BeatTracker::Name(Method method) {
    return method == Method::Aubio ? "aubio" : "qm-dsp";
}

}  // namespace TempoDrive
