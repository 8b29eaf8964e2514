#pragma once

#include <string>
#include <vector>

#include "data/music/RhythmPoint.h"

namespace TempoDrive {

// One row of a beat-map file as read: `time` in milliseconds (a JSON integer or a string holding a
// decimal integer) and `pressKey` ("light", "heavy", "startHigh", "endHigh"; anything else is light).
struct RhythmPointTable {
    std::string time;
    std::string pressKey;

    // Exact, case-sensitive: "Heavy" is Light.
    static PressKeyType ParsePressKey(const std::string& pressKey);

    // Reads a beat-map file: a JSON array of objects, in file order (nothing is sorted; other keys are
    // ignored). On any fault returns false, leaves `out` untouched and puts in `error` a message naming
    // `source` and, where it applies, the 0-based row.
    static bool Parse(const std::string& json, const std::string& source, std::vector<RhythmPoint>& out,
                      std::string& error);
};

}  // namespace TempoDrive
