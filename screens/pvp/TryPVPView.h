#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// The first invitation to the PVP mode.
// Until the screen is built it shows its title, a short line and "Main/BtnClose".
class TryPVPView : public PlaceholderView {};

}  // namespace TempoDrive
