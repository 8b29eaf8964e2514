#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// The one-time invitation to the infinite mode after the first won songs.
// Until the screen is built it shows its title, a short line and "Main/BtnClose".
class TryInfiniteView : public PlaceholderView {};

}  // namespace TempoDrive
