/*
 * Reads the obstacle difficulty table and picks the density for a number of won songs. Parse keeps
 * the order of the text, and Resolve compares each step with its direct successor, so the table is
 * meant to be listed by rising lv.
 */
#include "race/track/DiffFactor.h"

#include "engine/core/Log.h"
#include "race/track/TrackText.h"

namespace TempoDrive {

std::vector<DiffFactor> DiffFactor::Parse(const std::string& table) {
    std::vector<DiffFactor> factors;
    for (const std::string& entry : TrackText::Split(table, ',')) {
        Engine::Log::Info("难度配置项: " + entry);
        const std::vector<std::string> parts = TrackText::Split(entry, '|');
        DiffFactor factor;
        // The size test runs first, which keeps parts[0] and parts[1] in range.
        if (parts.size() != 2 || !TrackText::TryParseFloat(parts[0], factor.density) ||
            !TrackText::TryParseInt(parts[1], factor.lv)) {
            Engine::Log::Warning("难度配置项格式错误,已忽略: " + entry);
            continue;
        }
        Engine::Log::Info("density " + TrackText::FormatFloat(factor.density) + " lv " +
                          std::to_string(factor.lv));
        factors.push_back(factor);
    }
    return factors;
}

float DiffFactor::Resolve(const std::vector<DiffFactor>& factors, float baseDensity, int succTimes) {
    float density = baseDensity;
    const size_t n = factors.size();
    for (size_t i = 0; i < n; ++i) {
        if (succTimes < factors[i].lv)
            continue;
        // With steps 0.2|0, 0.4|5, 0.6|10 and 7 wins, the first step fails as 7 is not below 5,
        // the second sets 0.4, and the third is not reached.
        if (i + 1 == n || succTimes < factors[i + 1].lv)
            density = factors[i].density;
        Engine::Log::Info("_density " + TrackText::FormatFloat(density) + " factors[i].density " +
                          TrackText::FormatFloat(factors[i].density) + " i " + std::to_string(i) +
                          " sucTimes " + std::to_string(succTimes));
    }
    Engine::Log::Info("最终 _density " + TrackText::FormatFloat(density));
    return density;
}

}  // namespace TempoDrive
