#pragma once

#include "Canvas.h"

namespace IconGen {

// Tyre skin icons: the wheel face-on, each id with its own rim.
class TyreArt {
public:
    static constexpr int kSize = 256;
    static void Draw(Canvas& canvas, int id);
};

}  // namespace IconGen
