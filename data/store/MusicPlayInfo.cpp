/*
 * Converts a song's play record to and from JSON. The library finds both functions through the
 * record's namespace, so they must stay in it, and their member names must match for saved data to
 * load.
 */
#include "data/store/MusicPlayInfo.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/store/SaveRecordMember.h"

namespace TempoDrive {

void to_json(nlohmann::ordered_json& json, const MusicPlayInfo& info) {
    json = nlohmann::ordered_json{{"musicID", info.musicID},
                                  {"record", info.record},
                                  {"playCount", info.playCount},
                                  {"continueFailCount", info.continueFailCount},
                                  {"FirstPlay", info.FirstPlay}};
}

void from_json(const nlohmann::ordered_json& json, MusicPlayInfo& info) {
    info.musicID = json.value("musicID", std::string());
    // The library's own conversion to int would cut 2.7 to 2; this reader throws instead.
    info.record = SaveRecordMember::Int(json, "record", 0);
    info.playCount = SaveRecordMember::Int(json, "playCount", 0);
    info.continueFailCount = SaveRecordMember::Int(json, "continueFailCount", 0);
    info.FirstPlay = json.value("FirstPlay", true);
}

}  // namespace TempoDrive
