#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// Offers a locked vehicle to try in the next race. Argument 0: the vehicle id (int).
// Until the screen is built it shows its title, a short line and "Main/BtnClose".
class RecommendVehicleView : public PlaceholderView {};

}  // namespace TempoDrive
