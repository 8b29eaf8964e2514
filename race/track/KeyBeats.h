#pragma once

#include <vector>

#include "data/music/RhythmPoint.h"

namespace TempoDrive {

// The beats that shape a song's road: the climax (where the road jumps) and the 30 % and 60 % beats that
// carry springboards. An index of 0 means none.
struct KeyBeats {
    // Key beats closer than this to the climax are dropped (milliseconds).
    static constexpr int kClimaxExclusionMs = 2500;

    int climaxIndex = 0;
    int thirtyPercentIndex = 0;
    int sixtyPercentIndex = 0;
    // Climax beat time and the next beat's time as fractions of the song length.
    float climaxRatio = 0.0f;
    float climaxNextRatio = 0.0f;

    // songLength: seconds of the song's audio. The last StartHigh beat is the climax, else the middle
    // beat. When no beat follows the climax (fewer than two beats, or the climax is the last beat) the
    // next ratio is the climax ratio, so the road has no gap. A songLength of 0 or less gives ratios of 0.
    static KeyBeats Calculate(const std::vector<RhythmPoint>& beats, float songLength);

    // i is the 30 %, 60 % or climax beat (and not 0).
    bool IsKeyBeat(int i) const;
};

}  // namespace TempoDrive
