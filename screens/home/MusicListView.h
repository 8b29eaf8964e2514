#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// The song list, opened from the race lobby (which it hides).
// Until the screen is built it shows its title, a short line and "Main/BtnClose".
class MusicListView : public PlaceholderView {};

}  // namespace TempoDrive
