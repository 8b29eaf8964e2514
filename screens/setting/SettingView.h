#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// The settings (volumes, steering sensitivity, vibration, language).
// Until the screen is built it shows its title, a short line and "Main/BtnClose".
class SettingView : public PlaceholderView {};

}  // namespace TempoDrive
