#include "data/music/import/BeatTracker.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "data/music/import/AubioLibrary.h"
#include "data/music/import/BeatPhase.h"
#include "engine/core/Log.h"

namespace TempoDrive {

namespace {

// Hop of the onset functions: about 11.6 ms at 44.1 kHz, scaled for other rates.
unsigned HopFor(int sampleRate) {
    return std::max(64u, static_cast<unsigned>(std::lround(512.0 * sampleRate / 44100.0)) & ~1u);
}

std::vector<double> TrackAubio(const std::vector<float>& mono, int sampleRate) {
    const AubioLibrary* aubio = AubioLibrary::Get();
    if (!aubio)
        return {};
    const unsigned hop = HopFor(sampleRate);
    const unsigned window = hop * 2;
    aubio_tempo_t* tempo = aubio->newTempo("default", window, hop, static_cast<uint_t>(sampleRate));
    fvec_t* in = aubio->newVector(hop);
    fvec_t* out = aubio->newVector(2);
    std::vector<double> beats;
    for (size_t start = 0; start + hop <= mono.size(); start += hop) {
        std::copy(mono.begin() + static_cast<std::ptrdiff_t>(start),
                  mono.begin() + static_cast<std::ptrdiff_t>(start + hop), in->data);
        aubio->tempoDo(tempo, in, out);
        if (out->data[0] != 0.0f)
            beats.push_back(static_cast<double>(aubio->tempoLastSeconds(tempo)));
    }
    aubio->deleteVector(out);
    aubio->deleteVector(in);
    aubio->deleteTempo(tempo);
    return beats;
}

// The detection function peaks slightly after an onset (half its analysis window): measured as a
// mean lateness of 14..16 ms on the catalogue songs.
constexpr double kQmLatencySeconds = 0.015;

using QmTrack = int (*)(const float*, size_t, int, unsigned, double**, size_t*);
using QmFree = void (*)(double*);

struct QmModule {
    QmTrack track = nullptr;
    QmFree release = nullptr;
    std::string error;
};

std::string ExecutableFolder() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    buffer[n] = '\0';
    std::string path(buffer);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The tracker lives in its own module, loaded into a link namespace of its own (dlmopen LM_ID_NEWLM): the
// library's double-precision KISS FFT shares its C names with the float KISS FFTs already in the process
// (the engine's, and libcodec2's under libavcodec), and in the process-wide scope qm-dsp's own calls would
// bind to one of those. A namespace of its own gives the module and its libraries their own symbol scope
// (and their own C and C++ runtimes), in every build: RTLD_DEEPBIND, the other way, cannot be used under
// AddressSanitizer. Only C data crosses: the samples in, and the beat buffer the module allocates and frees.
const QmModule& Qm() {
    static const QmModule module = [] {
        QmModule m;
        const std::string name = "libtempodrive_qmbeats.so";
        std::vector<std::string> candidates = {ExecutableFolder() + "/" + name,
                                               ExecutableFolder() + "/../lib/" + name,
                                               std::string(TEMPODRIVE_PLUGIN_DIR) + "/" + name};
        for (const std::string& path : candidates) {
            // A missing candidate is skipped before dlmopen: each try would set up a namespace.
            if (access(path.c_str(), R_OK) != 0) {
                m.error = path + ": " + std::strerror(errno);
                continue;
            }
            void* handle = dlmopen(LM_ID_NEWLM, path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                m.error = dlerror();
                continue;
            }
            m.track = reinterpret_cast<QmTrack>(dlsym(handle, "tempodrive_qm_track"));
            m.release = reinterpret_cast<QmFree>(dlsym(handle, "tempodrive_qm_free"));
            if (m.track && m.release)
                return m;
            m.error = path + ": 缺少节拍分析函数";
            dlclose(handle);
        }
        m.track = nullptr;
        m.release = nullptr;
        return m;
    }();
    return module;
}

std::vector<double> TrackQm(const std::vector<float>& mono, int sampleRate) {
    const QmModule& qm = Qm();
    if (!qm.track) {
        Engine::Log::Error("节拍分析模块无法加载: " + qm.error);
        return {};
    }
    double* frames = nullptr;
    size_t count = 0;
    if (qm.track(mono.data(), mono.size(), sampleRate, HopFor(sampleRate), &frames, &count) != 0)
        return {};
    std::vector<double> beats;
    beats.reserve(count);
    for (size_t i = 0; i < count; ++i)
        beats.push_back(frames[i] - kQmLatencySeconds);
    qm.release(frames);
    return beats;
}

// --- Checks of the tracked beats against the snare range ---

// Onset strength of the snare and clap range, one value per kOnsetHop samples: the rise of the log energy
// of the signal band-passed to about 500..3000 Hz. Kicks and bass lines (often syncopated) lie below it,
// hats and cymbals (often on the off-beats) above.
constexpr size_t kOnsetHop = 256;
constexpr double kBandLowHz = 500.0;
constexpr double kBandHighHz = 3000.0;
// Beats with less than this fraction of the median onset strength have no attack.
constexpr double kQuietFraction = 0.3;
// Beats kept after the last one with an attack of at least the median strength.
constexpr size_t kEndingBeats = 3;
// A beat whose mean square from 50 ms before it to kLevelSpan after it is this far under the median
// beat's (30 dB) lies over silence.
constexpr double kLevelSpan = 0.15;
constexpr double kSilentLevel = 1e-3;
// Level floor of the onset strength: 10 dB under the song's median band energy.
constexpr double kOnsetFloor = 0.1;

std::vector<double> SnareOnsets(const std::vector<float>& mono, int sampleRate) {
    // Two one-pole low-passes at the top of the band, then two one-pole high-passes at its bottom.
    const double low = std::exp(-2.0 * M_PI * kBandHighHz / sampleRate);
    const double high = std::exp(-2.0 * M_PI * kBandLowHz / sampleRate);
    double l1 = 0.0, l2 = 0.0, h1 = 0.0, h2 = 0.0;
    std::vector<double> energy(mono.size() / kOnsetHop + 1, 0.0);
    for (size_t i = 0; i < mono.size(); ++i) {
        l1 = (1.0 - low) * mono[i] + low * l1;
        l2 = (1.0 - low) * l1 + low * l2;
        h1 = (1.0 - high) * l2 + high * h1;
        const double once = l2 - h1;
        h2 = (1.0 - high) * once + high * h2;
        const double band = once - h2;
        energy[i / kOnsetHop] += band * band;
    }
    // The rise is taken over a floor kOnsetFloor times the song's median level: near silence (a
    // fading tail, dither, coding noise) every small wobble would otherwise be a large relative rise.
    std::vector<double> sorted = energy;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                     sorted.end());
    const double floor = kOnsetFloor * sorted[sorted.size() / 2] / kOnsetHop + 1e-10;
    std::vector<double> onset(energy.size(), 0.0);
    double previous = std::log(floor);
    for (size_t k = 0; k < energy.size(); ++k) {
        const double level = std::log(energy[k] / kOnsetHop + floor);
        onset[k] = std::max(0.0, level - previous);
        previous = level;
    }
    return onset;
}

// The strongest onset within +-tolerance seconds of t.
double PeakNear(const std::vector<double>& onset, int sampleRate, double t, double tolerance) {
    const double rate = static_cast<double>(sampleRate) / kOnsetHop;
    const long from = std::max(0L, static_cast<long>(std::floor((t - tolerance) * rate)));
    const long to =
        std::min(static_cast<long>(onset.size()) - 1, static_cast<long>(std::ceil((t + tolerance) * rate)));
    double best = 0.0;
    for (long k = from; k <= to; ++k)
        best = std::max(best, onset[static_cast<size_t>(k)]);
    return best;
}

// The trackers carry their grid on over the silence before the music and the ringing after its end.
// Leading beats go while they lie over silence (a song may open on a swelling chord with no attack);
// trailing ones while they have no attack (a held chord and its echoes ring on at a fair level).
void TrimQuietEnds(std::vector<double>& beats, const std::vector<double>& onset,
                   const std::vector<float>& mono, int sampleRate) {
    if (beats.size() < 8)
        return;
    const size_t n = beats.size();
    std::vector<double> strength(n), level(n);
    for (size_t i = 0; i < n; ++i) {
        strength[i] = PeakNear(onset, sampleRate, beats[i], 0.05);
        const size_t from =
            std::min(mono.size(), static_cast<size_t>(std::max(0.0, beats[i] - 0.05) * sampleRate));
        const size_t to = std::min(mono.size(), static_cast<size_t>((beats[i] + kLevelSpan) * sampleRate));
        double sum = 0.0;
        for (size_t k = from; k < to; ++k)
            sum += static_cast<double>(mono[k]) * mono[k];
        level[i] = to > from ? sum / static_cast<double>(to - from) : 0.0;
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double weak = kQuietFraction * median(strength);
    const double silent = kSilentLevel * median(level);
    size_t first = 0, last = n;
    while (first < last && strength[first] < weak && level[first] < silent)
        ++first;
    while (last > first && strength[last - 1] < weak)
        --last;
    // The beat runs on through the bar after the music's last full attack (a final hit and its ringing
    // chord), then the song is over: echoes and reverb keep weak attacks going a while longer.
    const double strong = median(strength);
    size_t lastStrong = last;
    while (lastStrong > first && strength[lastStrong - 1] < strong)
        --lastStrong;
    if (lastStrong > first)
        last = std::min(last, lastStrong + kEndingBeats);
    beats.erase(beats.begin() + static_cast<std::ptrdiff_t>(last), beats.end());
    beats.erase(beats.begin(), beats.begin() + static_cast<std::ptrdiff_t>(first));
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
    const std::vector<double> onset = SnareOnsets(mono, sampleRate);
    beats = BeatPhase::Correct(beats, mono, sampleRate);
    TrimQuietEnds(beats, onset, mono, sampleRate);
    return beats;
}

const char* BeatTracker::Name(Method method) {
    return method == Method::Aubio ? "aubio" : "qm-dsp";
}

}  // namespace TempoDrive
