#pragma once

#include <memory>

#include "race/vehicle/VehicleDesign.h"

namespace Engine {
class Mesh;
}

namespace TempoDrive {

// Meshes of a vehicle from its design: side-view outlines extruded across the vehicle (x across,
// y up, z forward, metres; the origin on the road between the axles).
class VehicleModel {
public:
    // Which parts go into one mesh.
    enum class Layer {
        Paint,  // painted panels (the paint skin recolours them)
        Glass,  // windows, the glass band of the cabin, screens
        Trim,   // everything else that is lit: vertex coloured (accent, dark, metal, chrome, seat, rods)
        Neon,   // stripes and lit signs in the accent colour
    };
    // The layer's mesh; null when the vehicle has nothing in it.
    static std::unique_ptr<Engine::Mesh> Build(const VehicleDesign::Vehicle& v, Layer layer);
    // Whether the layer has anything of the vehicle.
    static bool Has(const VehicleDesign::Vehicle& v, Layer layer);
    // A wheel of radius 1 and the given width along x, its outer face at +x: tyre, rim, spokes and hub
    // vertex coloured after the wheel design.
    static std::unique_ptr<Engine::Mesh> Wheel(const VehicleDesign::Wheel& w, float width);
    // The wheel's neon ring on the outer face (radius 1 wheel).
    static std::unique_ptr<Engine::Mesh> WheelRing(const VehicleDesign::Wheel& w, float width);
};

}  // namespace TempoDrive
