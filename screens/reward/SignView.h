#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// The daily sign-in. Argument 0: "passive_pop_up" (opened by the lobby on the first start of the day) or
// "active_pop_up" (its button). Until the screen is built it shows its title, a short line and
// "Main/BtnClose".
class SignView : public PlaceholderView {};

}  // namespace TempoDrive
