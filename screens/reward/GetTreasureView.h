#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// The chests opened with the keys collected on the road.
// Until the screen is built it shows its title, a short line and "Main/BtnClose".
class GetTreasureView : public PlaceholderView {};

}  // namespace TempoDrive
