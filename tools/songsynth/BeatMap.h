#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Arrangement.h"

namespace SongSynth {

// The beat-map file: a JSON array of {"time": milliseconds, "pressKey": kind}, in ascending time.
class BeatMap {
public:
    struct Beat {
        long long timeMs;
        std::string pressKey;
    };

    static std::string ToJson(const std::vector<BeatPoint>& beats);
    static std::vector<Beat> FromPoints(const std::vector<BeatPoint>& beats);
    // Reads a file's text as the game does; returns what is malformed, or nothing.
    static std::optional<std::string> Parse(const std::string& text, std::vector<Beat>& out);
    // What the race needs of a beat map: at least two beats, ascending times inside the audio, one
    // climax beat that is not the last, and known kinds. Returns the first problem, or nothing.
    static std::optional<std::string> Validate(const std::vector<Beat>& beats, long long audioMs);
};

}  // namespace SongSynth
