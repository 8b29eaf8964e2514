#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// The rate prompt with its reward.
// Until the screen is built it shows its title, a short line and "Main/BtnClose".
class RateView : public PlaceholderView {};

}  // namespace TempoDrive
