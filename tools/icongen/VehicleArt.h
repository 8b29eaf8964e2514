#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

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
    // The same car's shape in white and light greys for a layout to tint (the loading bar's car): body
    // with a soft halo, see-through glass, wheels, a lit head lamp and speed lines behind. The car fills
    // a 200 x 75 unit box (the icon's width, roof to road) stretched over the canvas; a canvas of
    // 8:3 keeps its proportions.
    static void DrawSilhouette(Canvas& canvas, const VehicleRow& vehicle);
    // The same vehicle as data for the game's 3D model: side-view outlines of its parts in drawing
    // units (x to the front, y down, the road at "ground"), how wide each part is in metres, wheels,
    // lights and colours. The icon and the model are drawn from this one shape.
    static nlohmann::ordered_json Design(const VehicleRow& vehicle, const std::vector<PaintRow>& paints);
    // A tyre skin's wheel look (rim pattern, metals, accent) for the 3D wheels.
    static nlohmann::ordered_json TyreDesign(int id);
};

}  // namespace IconGen
