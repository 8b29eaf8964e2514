#include "data/music/import/BeatPhase.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/music/import/AubioLibrary.h"

namespace TempoDrive {

namespace {

using Chroma = std::array<double, 12>;

// Spectra of 1024 samples every 512 (46 ms every 23 ms at 22.05 kHz: the song is halved in rate first
// when it is 32 kHz or more, as the pitch range below needs no more).
constexpr unsigned kFftSize = 1024;
constexpr unsigned kChromaHop = 512;
constexpr double kLowestHz = 80.0;
constexpr double kHighestHz = 2000.0;

// One unit-length pitch-class vector per frame, as running sums: sums[f] holds frames [0, f).
struct ChromaTrack {
    std::vector<Chroma> sums;
    double frameRate = 0.0;
    double firstCentre = 0.0;  // seconds of frame 0's centre
};

ChromaTrack PitchClasses(const std::vector<float>& mono, int sampleRate) {
    std::vector<float> x;
    int rate = sampleRate;
    if (sampleRate >= 32000) {
        x.resize(mono.size() / 2);
        for (size_t i = 0; i < x.size(); ++i)
            x[i] = 0.5f * (mono[2 * i] + mono[2 * i + 1]);
        rate = sampleRate / 2;
    } else {
        x = mono;
    }
    ChromaTrack track;
    track.frameRate = static_cast<double>(rate) / kChromaHop;
    track.firstCentre = 0.5 * kFftSize / rate;
    track.sums.push_back(Chroma{});
    const AubioLibrary* aubio = AubioLibrary::Get();
    if (!aubio)
        return track;  // no pitch content: the attacks alone decide
    std::vector<int> pitchClass(kFftSize / 2 + 1, -1);
    for (unsigned b = 1; b <= kFftSize / 2; ++b) {
        const double hz = static_cast<double>(b) * rate / kFftSize;
        if (hz < kLowestHz || hz > kHighestHz)
            continue;
        const long midi = std::lround(69.0 + 12.0 * std::log2(hz / 440.0));
        pitchClass[b] = static_cast<int>(((midi % 12) + 12) % 12);
    }
    std::vector<float> window(kFftSize);
    for (unsigned k = 0; k < kFftSize; ++k)
        window[k] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * M_PI * k / kFftSize));
    aubio_fft_t* fft = aubio->newFft(kFftSize);
    fvec_t* frame = aubio->newVector(kFftSize);
    // Real and imaginary parts: [r0, r1 .. rN/2, iN/2-1 .. i1]; the phases are never needed.
    fvec_t* spectrum = aubio->newVector(kFftSize);
    for (size_t start = 0; start + kFftSize <= x.size(); start += kChromaHop) {
        for (unsigned k = 0; k < kFftSize; ++k)
            frame->data[k] = x[start + k] * window[k];
        aubio->fftDoComplex(fft, frame, spectrum);
        Chroma c{};
        for (unsigned b = 1; b <= kFftSize / 2; ++b) {
            if (pitchClass[b] < 0)
                continue;
            const double re = spectrum->data[b];
            const double im = b < kFftSize / 2 ? spectrum->data[kFftSize - b] : 0.0;
            c[static_cast<size_t>(pitchClass[b])] += re * re + im * im;
        }
        double norm = 0.0;
        for (double& v : c) {
            v = std::sqrt(v);
            norm += v * v;
        }
        norm = std::sqrt(norm) + 1e-12;
        Chroma sum = track.sums.back();
        for (size_t q = 0; q < 12; ++q)
            sum[q] += c[q] / norm;
        track.sums.push_back(sum);
    }
    aubio->deleteVector(spectrum);
    aubio->deleteVector(frame);
    aubio->deleteFft(fft);
    return track;
}

// 1 - cosine between the mean pitch-class content of [t - span, t) and of [t, t + span).
double Novelty(const ChromaTrack& track, double t, double span) {
    const long frames = static_cast<long>(track.sums.size()) - 1;
    const auto frameAt = [&](double s) {
        return std::clamp(std::lround((s - track.firstCentre) * track.frameRate), 0L, frames);
    };
    const long a = frameAt(t - span), m = frameAt(t), b = frameAt(t + span);
    if (m - a < 2 || b - m < 2)
        return 0.0;
    double dot = 0.0, na = 0.0, nb = 0.0;
    for (size_t q = 0; q < 12; ++q) {
        const double before = track.sums[static_cast<size_t>(m)][q] - track.sums[static_cast<size_t>(a)][q];
        const double after = track.sums[static_cast<size_t>(b)][q] - track.sums[static_cast<size_t>(m)][q];
        dot += before * after;
        na += before * before;
        nb += after * after;
    }
    return na > 0.0 && nb > 0.0 ? 1.0 - dot / std::sqrt(na * nb) : 0.0;
}

// Onset strength of the whole band, one value per kOnsetHop samples: the rise of the log energy over
// kRiseHops hops, so that a hit spread over a few milliseconds (a clap, a strum) counts whole.
constexpr size_t kOnsetHop = 256;
constexpr size_t kRiseHops = 4;
// The level floor of the rise, 10 dB under the song's median level: near silence every wobble would
// otherwise be a large relative rise.
constexpr double kOnsetFloor = 0.1;
// The weight of the attack contrast against the harmony's. Syncopated kicks and bass put the stronger
// attacks off the beat for a whole song, so the harmony leads; the attacks decide where the harmony is
// flat (a song over one chord, a melody moving in half beats). Over 56 synthesised songs (the test sets
// and the same scores at other tempi and seeds) any weight from 0.03 to 0.25 chose every phase right;
// this one lies in the middle of that range on a log scale.
constexpr double kAttackWeight = 0.08;
// An attack counts for a beat within this many seconds of it.
constexpr double kAttackTolerance = 0.035;

struct OnsetTrack {
    std::vector<double> rise;
    double rate = 0.0;
};

OnsetTrack Onsets(const std::vector<float>& mono, int sampleRate) {
    std::vector<double> energy(mono.size() / kOnsetHop + 1, 0.0);
    for (size_t i = 0; i < mono.size(); ++i)
        energy[i / kOnsetHop] += static_cast<double>(mono[i]) * mono[i];
    std::vector<double> sorted = energy;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                     sorted.end());
    const double floor = kOnsetFloor * sorted[sorted.size() / 2] + 1e-12;
    std::vector<double> level(energy.size(), 0.0);
    double window = 0.0;
    for (size_t k = 0; k < energy.size(); ++k) {
        window += energy[k] - (k >= kRiseHops ? energy[k - kRiseHops] : 0.0);
        level[k] = std::log(std::max(window, 0.0) + floor * kRiseHops);
    }
    OnsetTrack track;
    track.rate = static_cast<double>(sampleRate) / kOnsetHop;
    track.rise.assign(energy.size(), 0.0);
    // Value k: the rise from the window ending just before hop k to the window of the kRiseHops hops
    // from k on, so a hit at hop k scores at k.
    for (size_t k = 1; k + kRiseHops - 1 < energy.size(); ++k)
        track.rise[k] = std::max(0.0, level[k + kRiseHops - 1] - level[k - 1]);
    return track;
}

double PeakNear(const OnsetTrack& track, double t, double tolerance) {
    const long from = std::max(0L, static_cast<long>(std::floor((t - tolerance) * track.rate)));
    const long to = std::min(static_cast<long>(track.rise.size()) - 1,
                             static_cast<long>(std::ceil((t + tolerance) * track.rate)));
    double best = 0.0;
    for (long k = from; k <= to; ++k)
        best = std::max(best, track.rise[static_cast<size_t>(k)]);
    return best;
}

}  // namespace

std::vector<double> BeatPhase::Correct(const std::vector<double>& beats, const std::vector<float>& mono,
                                       int sampleRate) {
    const size_t n = beats.size();
    if (n < 16 || sampleRate <= 0)
        return beats;
    const ChromaTrack chroma = PitchClasses(mono, sampleRate);
    if (chroma.sums.size() < 16)
        return beats;
    const OnsetTrack onsets = Onsets(mono, sampleRate);

    // The tracker's beats, or the points half a beat after them, for the whole song: whichever has
    // more attacks and more change of harmony on its beats.
    double harmonyOn = 0.0, harmonyOff = 0.0, attackOn = 0.0, attackOff = 0.0;
    for (size_t k = 0; k + 1 < n; ++k) {
        const double period = beats[k + 1] - beats[k];
        const double off = beats[k] + 0.5 * period;
        harmonyOn += Novelty(chroma, beats[k], period);
        harmonyOff += Novelty(chroma, off, period);
        attackOn += PeakNear(onsets, beats[k], kAttackTolerance);
        attackOff += PeakNear(onsets, off, kAttackTolerance);
    }
    // Each cue as a contrast in -1..1, free of its units.
    const auto contrast = [](double on, double off) {
        return on + off > 0.0 ? (on - off) / (on + off) : 0.0;
    };
    const double harmony = contrast(harmonyOn, harmonyOff);
    const double attack = contrast(attackOn, attackOff);
    if (harmony + kAttackWeight * attack >= 0.0)
        return beats;
    std::vector<double> out;
    out.reserve(n);
    for (size_t k = 0; k + 1 < n; ++k)
        out.push_back(0.5 * (beats[k] + beats[k + 1]));
    return out;
}

}  // namespace TempoDrive
