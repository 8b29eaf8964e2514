#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace IconGen {

// Race interface art that the layouts tint: the boost pentagon, the drag hint's hand, the reward rays,
// the record disc of the result and home screens, the crash vignette and the spark of light that flies
// from a pickup to the boost meter. Shapes are white or grey so a layout's colour gives them their hue;
// written as UI/HUD/{Name}.png with the atlas UI/HUD/_Hud.
class HudArt {
public:
    static constexpr int kSize = 256;
    static const std::vector<std::string>& Names();
    static bool Has(const std::string& name);
    static void Draw(Canvas& canvas, const std::string& name);
};

}  // namespace IconGen
