#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// One step of the obstacle difficulty table: from lv won songs on, an obstacle stands beside an eligible
// beat with probability density.
struct DiffFactor {
    float density = 0.0f;
    int lv = 0;

    // "density|lv,density|lv,..." in list order. Entries that are not a float and a whole number joined by
    // "|" are skipped. Every entry and every parsed value is logged.
    static std::vector<DiffFactor> Parse(const std::string& table);
    // The density for succTimes won songs: baseDensity below the first step, else the density of the last
    // step whose lv is reached and whose successor's lv is not. Logs each applicable step and the result.
    static float Resolve(const std::vector<DiffFactor>& factors, float baseDensity, int succTimes);
};

}  // namespace TempoDrive
