#pragma once

#include <string>

namespace TempoDrive {

// Names, avatars and scores of a PVP race; filled by the match view, scored by the race manager.
struct PVPData {
    int playerHeadId = 0;
    int competitorHeadId = 0;
    std::string playerName;
    std::string competitorName;
    int playerScore = 0;
    int competitorScore = 0;
};

}  // namespace TempoDrive
