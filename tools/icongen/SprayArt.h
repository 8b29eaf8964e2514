#pragma once

#include "Canvas.h"
#include "Tables.h"

namespace IconGen {

// Paint icons: a spray can in the paint's colour with a puff of it.
class SprayArt {
public:
    static constexpr int kSize = 256;
    static void Draw(Canvas& canvas, const PaintRow& paint);
};

}  // namespace IconGen
