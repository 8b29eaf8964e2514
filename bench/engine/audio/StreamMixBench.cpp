// Cost on the main thread of placing a pickup sound into a playing streamed song (OpenAL's silent
// output, the real buffer queue): the chunks it covers are rendered again through the limiter. Arg 0:
// quiet music (the sum stays under the ceiling), 1: loud music (limited). Time per iteration is one
// placement of the 0.9 s pickup sound; the seek that clears the last one is not timed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenALAudioBackend.h"

namespace {

using namespace Engine;

constexpr int kRate = 44100;

// A 16-bit stereo WAV of `seconds` of a chord at `level`.
std::vector<uint8_t> Song(double seconds, float level) {
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    const uint32_t data = frames * 4;
    std::vector<uint8_t> out(44 + data);
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    std::memcpy(out.data(), "RIFF", 4);
    put(4, 36 + data, 4);
    std::memcpy(out.data() + 8, "WAVEfmt ", 8);
    put(16, 16, 4);
    put(20, 1, 2);
    put(22, 2, 2);
    put(24, kRate, 4);
    put(28, kRate * 4, 4);
    put(32, 4, 2);
    put(34, 16, 2);
    std::memcpy(out.data() + 36, "data", 4);
    put(40, data, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double s = level * (0.6 * std::sin(2 * std::numbers::pi * 110 * t) +
                                  0.4 * std::sin(2 * std::numbers::pi * 277 * t));
        const auto v = static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767)));
        put(44 + 4 * i, v, 2);
        put(46 + 4 * i, v, 2);
    }
    return out;
}

void BM_PlaceSoundInStream(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    OpenALAudioBackend backend;
    if (!backend.Open("", nullptr)) {
        state.SkipWithError("no OpenAL output");
        return;
    }
    const std::vector<uint8_t> bytes = Song(30.0, state.range(0) ? 0.9f : 0.3f);
    auto song = AudioClip::Decode(bytes, "bench_song");
    std::vector<float> tone(static_cast<size_t>(0.9 * kRate));
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.63f * static_cast<float>(std::exp(-3.0 * i / kRate) *
                                             std::sin(2 * std::numbers::pi * 880 * i / kRate));
    AudioClip sound("pickup", tone, 1, kRate);
    const VoiceId voice = backend.CreateVoice(*song);
    backend.Play(voice);
    for (auto _ : state) {
        state.PauseTiming();
        backend.SetPosition(voice, 5.0);  // takes back the last placement
        state.ResumeTiming();
        benchmark::DoNotOptimize(backend.MixInto(voice, sound, 5.3, 1.0f));
    }
    backend.DestroyVoice(voice);
}
BENCHMARK(BM_PlaceSoundInStream)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
