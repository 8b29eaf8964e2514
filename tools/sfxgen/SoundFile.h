#pragma once

#include <string>

#include "EffectSynth.h"

namespace SfxGen {

// What a decoded file holds.
struct SoundProbe {
    bool ok = false;
    std::string error;
    int sampleRate = 0;
    int channels = 0;
    long long frames = 0;
    double peak = 0.0;  // largest absolute decoded sample, 1.0 = full scale
};

// Writes and reads the effect files. The format follows the path's extension: ".wav" is 16-bit PCM,
// ".mp3" is variable-bitrate MPEG layer III.
class SoundFile {
public:
    // Writes through a temporary file beside the target, so a failed run never leaves a half file
    // behind under the real name. Throws std::runtime_error on failure.
    static void Write(const std::string& path, const StereoBuffer& audio, int sampleRate);
    static SoundProbe Probe(const std::string& path);
};

}  // namespace SfxGen
