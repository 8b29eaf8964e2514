#pragma once

#include "framework/bind/OnValueChangeEvent.h"
#include "race/track/ColorConfig.h"

namespace TempoDrive {

// Raised with the new current theme after every theme change of the track.
//   MapManager::Instance()->onChangeThemeColor.AddListener(
//       NimbusFramework::CallBack<ColorConfig>(this, &Road::ChangeThemeColor));
class OnChangeThemeColor : public NimbusFramework::OnValueChangeEvent<ColorConfig> {};

}  // namespace TempoDrive
