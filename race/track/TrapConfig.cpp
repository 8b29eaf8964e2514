/*
 * Turns the comma-separated trap table into rows, dropping a malformed entry and keeping the
 * others.
 */
#include "race/track/TrapConfig.h"

#include "engine/core/Log.h"
#include "race/track/TrackText.h"

namespace TempoDrive {

std::vector<TrapConfig> TrapConfig::Parse(const std::string& table) {
    std::vector<TrapConfig> traps;
    for (const std::string& entry : TrackText::Split(table, ',')) {
        const std::vector<std::string> parts = TrackText::Split(entry, '|');
        TrapConfig trap;
        // The size test comes first, so parts[0] to parts[2] are read when they exist: "3|10"
        // splits into two parts and is skipped.
        if (parts.size() != 3 || !TrackText::TryParseInt(parts[0], trap.trapNumber) ||
            !TrackText::TryParseInt(parts[1], trap.minPlayCounter) ||
            !TrackText::TryParseInt(parts[2], trap.minGapMs)) {
            Engine::Log::Warning("陷阱配置项格式错误,已忽略: " + entry);
            continue;
        }
        traps.push_back(trap);
    }
    return traps;
}

}  // namespace TempoDrive
