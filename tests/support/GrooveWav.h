#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Test songs for the import: a 16-bit PCM WAV of any signal, and a groove whose beats are known.
namespace TestSongs {

// f(t) in every channel, t in seconds.
inline void WriteWav(const std::string& path, int rate, int channels, double seconds,
                     const std::function<float(double)>& f) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << path;
    const size_t frames = static_cast<size_t>(seconds * rate);
    std::vector<float> data(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                f(static_cast<double>(i) / rate);
    sf_writef_float(file, data.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
}

// A kick on every beat at `bpm`, hats between, a bass line, and a louder second half from 30 s (the drop).
inline float Groove(double t, double bpm) {
    const double beat = 60.0 / bpm;
    const double phase = std::fmod(t, beat);
    const double off = std::fmod(t + beat / 2, beat);
    const double kick =
        std::sin(2 * M_PI * (50 + 90 * std::exp(-phase * 30)) * phase) * std::exp(-phase * 14);
    const double noise = std::sin(t * 91283.17) * std::sin(t * 23731.3);
    const double hat = noise * std::exp(-off * 70) * 0.3;
    const double bass = 0.2 * std::sin(2 * M_PI * 55 * t);
    const double level = t > 30.0 ? 0.55 : 0.3;
    return static_cast<float>(level * (kick + hat + bass));
}

}  // namespace TestSongs
