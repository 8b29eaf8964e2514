#pragma once

#include "framework/bind/OnValueChangeEvent.h"
#include "race/track/ColorConfig.h"

namespace TempoDrive {

// Highlight colour of the road sides; road pieces listen to it.
class OnHighlightColor : public NimbusFramework::OnValueChangeEvent<ColorConfig> {};

}  // namespace TempoDrive
