#pragma once

#include <string>

#include "Canvas.h"

namespace IconGen {

// Interface icons by name: coin, key, star, heart, lock, video, music, boost, pause, play, settings,
// close, arrows and the rest listed in icons.json.
class UiArt {
public:
    static constexpr int kSize = 128;
    static bool Has(const std::string& name);
    static void Draw(Canvas& canvas, const std::string& name);
};

}  // namespace IconGen
