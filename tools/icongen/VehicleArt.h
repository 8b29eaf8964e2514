#pragma once

#include <vector>

#include "Canvas.h"
#include "Tables.h"

namespace IconGen {

// Vehicle icons: a neon side view of each car or motorbike, facing right. The body's shape comes
// from the vehicle's name and id, its colours from the paint table.
class VehicleArt {
public:
    static constexpr int kWidth = 768;
    static constexpr int kHeight = 384;
    static void Draw(Canvas& canvas, const VehicleRow& vehicle, const std::vector<PaintRow>& paints);
};

}  // namespace IconGen
