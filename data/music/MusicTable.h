#pragma once

#include <cstddef>
#include <string>

namespace TempoDrive {

class JsonTableReader;

// One row of the song catalogue "Config/DriveTempo-Google", every member as the text it holds.
// "style" and "ex_listen" are carried but not used by the game.
struct MusicTable {
    std::string musicId;
    std::string orderNumber;  // decimal integer: the song's position within its region
    std::string musicName;
    std::string singerName;
    std::string coverFile;
    std::string style;
    std::string musicFile;   // download address of the MP3; empty for packaged songs
    std::string unlockType;  // "coin", "video" or anything else (free)
    std::string unlockCost;  // decimal integer or blank
    std::string ex_listen;
    std::string json_brc;
    std::string ex_language;  // region tag, a language name in Chinese

    // Reads row `row` of the catalogue. "musicId" and "orderNumber" must be present; any other member may
    // be missing (read as ""). A member that is present must be a JSON string ("orderNumber" and
    // "unlockCost" may also be JSON integers). Throws DataLoadError naming the file and the row.
    static MusicTable Read(const JsonTableReader& reader, size_t row);
};

}  // namespace TempoDrive
