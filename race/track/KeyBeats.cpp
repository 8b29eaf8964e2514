/*
 * Finds the beats that shape the road and turns the climax time into fractions of the song, in one
 * pass over the beats followed by corrections.
 */
#include "race/track/KeyBeats.h"

#include <cstdlib>

namespace TempoDrive {

KeyBeats KeyBeats::Calculate(const std::vector<RhythmPoint>& beats, float songLength) {
    KeyBeats k;
    const int n = static_cast<int>(beats.size());
    if (n == 0)
        return k;
    const int thirty = static_cast<int>(static_cast<float>(n) * 0.3f);
    const int sixty = static_cast<int>(static_cast<float>(n) * 0.6f);
    for (int i = 0; i < n; ++i) {
        // Tested first, so a StartHigh beat is not also stored as the 30 % or 60 % beat.
        if (beats[i].PressKeyType() == PressKeyType::StartHigh)
            k.climaxIndex = i;
        else if (i == thirty)
            k.thirtyPercentIndex = i;
        else if (i == sixty)
            k.sixtyPercentIndex = i;
    }
    // 100 beats without a StartHigh give index 50.
    if (k.climaxIndex == 0)
        k.climaxIndex = static_cast<int>(static_cast<float>(n) * 0.5f);

    const int climaxTime = beats[k.climaxIndex].Time;
    // The comparison is strict: a beat exactly 2500 ms from the climax stays.
    if (k.thirtyPercentIndex != 0 &&
        std::abs(beats[k.thirtyPercentIndex].Time - climaxTime) < kClimaxExclusionMs)
        k.thirtyPercentIndex = 0;
    if (k.sixtyPercentIndex != 0 &&
        std::abs(beats[k.sixtyPercentIndex].Time - climaxTime) < kClimaxExclusionMs)
        k.sixtyPercentIndex = 0;

    if (songLength <= 0.0f)
        return k;
    // Beat times are milliseconds and songLength is seconds: 60000 ms in a 120 s song gives 0.5.
    k.climaxRatio = static_cast<float>(climaxTime) / 1000.0f / songLength;
    k.climaxNextRatio = k.climaxIndex + 1 < n
                            ? static_cast<float>(beats[k.climaxIndex + 1].Time) / 1000.0f / songLength
                            : k.climaxRatio;
    return k;
}

bool KeyBeats::IsKeyBeat(int i) const {
    return (thirtyPercentIndex != 0 && i == thirtyPercentIndex) ||
           (sixtyPercentIndex != 0 && i == sixtyPercentIndex) || (climaxIndex != 0 && i == climaxIndex);
}

}  // namespace TempoDrive
