#pragma once

#include "Color.h"
#include "Pen.h"

namespace IconGen {

enum class SpokeKind { Straight, Split, Twisted, Mesh, Dish, Turbine, Star, Wire, Blade, Rings };

// How one wheel looks: rim pattern, metal, accents.
struct WheelStyle {
    SpokeKind kind = SpokeKind::Straight;
    int spokes = 5;
    Color metal = Color::Hex(0xE8ECF2);      // lit side of the rim
    Color metalDark = Color::Hex(0x626A78);  // shaded side
    Color accent = Color::Hex(0x00E5FF);     // neon ring, centre cap
    bool neon = false;                       // glowing ring on the rim lip
    bool rainbow = false;                    // the neon ring runs through the hues
    bool caliper = false;
    Color caliperColor = Color::Hex(0xFF1744);
    float rimRatio = 0.68f;  // rim radius over tyre radius
    bool whiteWall = false;
    bool knobby = false;  // off-road tread blocks
    float twist = 0.0f;   // bend of twisted spokes, radians from hub to rim

    // The look of tyre skin `id` (0 is the standard wheel); any id maps to one of sixteen looks.
    static WheelStyle ForTyre(int id);
};

class WheelArt {
public:
    // Wheel of radius r at c (units of the pen), spokes turned by `spin` radians. `detail` 0..1 thins
    // out tread marks and small parts for small wheels.
    static void Draw(Pen& pen, Vec2 c, float r, const WheelStyle& style, float spin = 0.0f,
                     float detail = 1.0f);
};

}  // namespace IconGen
