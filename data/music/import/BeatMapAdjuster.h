#pragma once

#include <string>
#include <vector>

#include "data/music/import/BeatMapMaker.h"

namespace TempoDrive {

// Fixes an imported song's beat map by hand: move every beat by an offset, halve or double the tempo,
// or re-phase the beats from the player's taps. Times stay whole milliseconds, ascending, inside
// [0, song length); the climax marks stay on the beat nearest to where they were.
class BeatMapAdjuster {
public:
    static constexpr int kNudgeMs = 5;
    static constexpr int kMinTaps = 8;
    // A tap farther than this from every beat is a slip and is ignored, unless the beats lie farther apart
    // than twice this: then a tap pairs with its nearest beat up to half the usual spacing, so taps on the
    // true beats halfway between detected ones (a map on the off-beats) move the map onto them.
    static constexpr int kMaxTapErrorMs = 250;

    using Points = std::vector<BeatMapMaker::Point>;

    static bool Load(const std::string& path, Points& out, std::string& error);
    static bool Save(const std::string& path, const Points& points, std::string& error);

    static void Shift(Points& points, int ms, int songMs);
    // The usual spacing of the beats (the median gap), ms; 0 with fewer than two beats.
    static int BeatGapMs(const Points& points);
    // Every other beat (the climax marks move to the kept beats).
    static void Halve(Points& points);
    // A beat between every two (not across gaps longer than twice the usual spacing).
    static void Double(Points& points);
    // taps: song times (ms) the player tapped along. Each tap is paired with its nearest beat; the median
    // of tap minus beat over the pairs is the shift applied (returned in shiftMs). False with the reason
    // when fewer than kMinTaps taps pair with a beat.
    static bool Rephase(Points& points, const std::vector<int>& taps, int songMs, int& shiftMs,
                        std::string& error);
};

}  // namespace TempoDrive
