#pragma once

#include "Canvas.h"

namespace IconGen {

// Avatar heads: round badges with a stylised face, twelve different ones (index 0 is the player's).
class HeadArt {
public:
    static constexpr int kSize = 256;
    static constexpr int kFaces = 12;
    // Any index works; indices past the last face start the faces again in other badge colours.
    static void Draw(Canvas& canvas, int index);
};

}  // namespace IconGen
