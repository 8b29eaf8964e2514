#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace TempoDrive {

// The play record of one song, stored inside MusicDB::allMusicPlayInfo as
// {"musicID":"HOT01","record":0,"playCount":0,"continueFailCount":0,"FirstPlay":true}.
struct MusicPlayInfo {
    std::string musicID;
    int record = 0;             // best score
    int playCount = 0;          // settled races of the song
    int continueFailCount = 0;  // losses in a row since the last win
    bool FirstPlay = true;      // until the song's first settlement

    MusicPlayInfo() = default;
    explicit MusicPlayInfo(std::string musicID) : musicID(std::move(musicID)) {}

    bool operator==(const MusicPlayInfo&) const = default;
};

void to_json(nlohmann::ordered_json& json, const MusicPlayInfo& info);
// Missing members keep their defaults; a member of another type throws (the save kit then keeps a backup).
void from_json(const nlohmann::ordered_json& json, MusicPlayInfo& info);

}  // namespace TempoDrive
