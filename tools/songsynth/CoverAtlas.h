#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SongScore.h"

namespace SongSynth {

// The "MusicIcon" atlas: every cover in one PNG, and a JSON map from sprite name (the song id)
// to its pixel rectangle {"x", "y", "w", "h"} in that PNG.
class CoverAtlas {
public:
    static constexpr int kCoverSize = 256;
    static constexpr int kColumns = 6;

    // Writes {dir}/MusicIcon.png and {dir}/MusicIcon.json (each through a temporary file).
    static void Write(const std::string& dir, const std::vector<SongScore>& songs);

    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
    static bool ReadPngSize(const std::string& path, int& width, int& height);
};

}  // namespace SongSynth
