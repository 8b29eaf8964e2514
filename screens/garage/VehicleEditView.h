#pragma once

#include "screens/common/PlaceholderView.h"

namespace TempoDrive {

// The garage beside the waiting vehicle, toggled by the lobby's garage button. Closing it brings the lobby's
// drag hint back. Until the screen is built it shows its title, a short line and "Main/BtnClose".
class VehicleEditView : public PlaceholderView {
public:
    void OnClose() override;
};

}  // namespace TempoDrive
