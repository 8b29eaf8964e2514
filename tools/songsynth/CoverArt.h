#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SongScore.h"

namespace SongSynth {

// Draws a song's square cover from its cover style and three colours; the song's seed varies
// the details (stars, wave phases, bar heights). RGBA, 8 bits per channel, supersampled.
class CoverArt {
public:
    static std::vector<uint8_t> Draw(const CoverStyle& cover, uint64_t seed, int size);
};

}  // namespace SongSynth
