#pragma once

#include <string>
#include <vector>

namespace SongSynth {

// Encodes stereo float audio as MPEG layer III (variable bit rate) through libsndfile. Writes to a
// temporary name and renames it into place, so an interrupted build never leaves a truncated song.
class Mp3Writer {
public:
    // quality: 0 best .. 1 smallest. Throws std::runtime_error naming the file on failure.
    static void Write(const std::string& path, const std::vector<float>& left,
                      const std::vector<float>& right, int sampleRate, double quality);
};

}  // namespace SongSynth
