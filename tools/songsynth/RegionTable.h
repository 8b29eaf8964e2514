#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SongSynth {

// The game's region enumerators (as written in asset addresses) and the catalogue's region tags.
class RegionTable {
public:
    struct Entry {
        int value;
        std::string_view name;
        std::string_view tag;
    };

    static const std::vector<Entry>& Entries();
    // Region name of a catalogue tag; std::nullopt for a tag the game would silently treat as GLOBAL.
    static std::optional<std::string> NameForTag(std::string_view tag);
    static bool IsRegionName(std::string_view name);
    static std::optional<int> ValueOf(std::string_view name);
};

}  // namespace SongSynth
