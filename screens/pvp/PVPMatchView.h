#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// Finds a PVP opponent and starts the PVP race.
// Until the screen is built it shows its title, a short line and "Main/BtnClose".
class PVPMatchView : public PlaceholderView {};

}  // namespace TempoDrive
