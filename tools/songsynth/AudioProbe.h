#pragma once

#include <string>

namespace SongSynth {

// Decodes an audio file as the game will (libsndfile) to learn its length and its peak sample.
class AudioProbe {
public:
    struct Result {
        long long lengthMs = 0;
        float peak = 0.0f;
    };
    // False with `error` set when the file cannot be decoded or holds no audio.
    static bool Read(const std::string& path, Result& result, std::string& error);
};

}  // namespace SongSynth
