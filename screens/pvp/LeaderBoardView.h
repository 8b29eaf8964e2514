#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// The PVP leaderboard.
// Until the screen is built it shows its title, a short line and "Main/BtnClose".
class LeaderBoardView : public PlaceholderView {};

}  // namespace TempoDrive
