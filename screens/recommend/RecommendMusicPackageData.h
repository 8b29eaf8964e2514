#pragma once

#include <string>

namespace TempoDrive {

// The gift package of RecommendMusicView: a vehicle, coins and a song.
struct RecommendMusicPackageData {
    int vehicleID = 0;
    int coinCount = 0;
    std::string musicID;
};

}  // namespace TempoDrive
