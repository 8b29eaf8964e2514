#include "data/music/import/BeatTracker.h"

#include <aubio/aubio.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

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

// The tracker lives in its own module, opened with its own symbols first (RTLD_DEEPBIND): the library's
// double-precision FFT shares its C names with the engine's float FFT, and either would otherwise bind
// to the other's.
const QmModule& Qm() {
    static const QmModule module = [] {
        QmModule m;
        const std::string name = "libtempodrive_qmbeats.so";
        std::vector<std::string> candidates = {ExecutableFolder() + "/" + name,
                                               ExecutableFolder() + "/../lib/" + name,
                                               std::string(TEMPODRIVE_PLUGIN_DIR) + "/" + name};
        for (const std::string& path : candidates) {
            void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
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
