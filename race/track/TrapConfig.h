#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// One row of the trap table: which trap template, from which play counter on, and the smallest gap to
// the next beat (milliseconds) that leaves room for it.
struct TrapConfig {
    int trapNumber = 0;
    int minPlayCounter = 0;
    int minGapMs = 0;

    // "trap|minPlayCounter|minGap,..." in list order. An entry that is not three whole numbers joined by
    // "|" is skipped with a warning naming it.
    static std::vector<TrapConfig> Parse(const std::string& table);
};

}  // namespace TempoDrive
