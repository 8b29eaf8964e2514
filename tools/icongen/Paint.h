#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Color.h"
#include "Geometry.h"

namespace IconGen {

// What a fill puts at each pixel: a colour, or a gradient evaluated at the pixel's centre.
class Paint {
public:
    using Stops = std::vector<std::pair<float, Color>>;

    Paint(const Color& c);  // NOLINT: a colour is a paint
    static Paint Linear(Vec2 from, Vec2 to, Stops stops);
    // Radial from the centre (offset 0) to the radius (offset 1).
    static Paint Radial(Vec2 centre, float radius, Stops stops);
    // Elliptical radial gradient with separate radii.
    static Paint RadialXY(Vec2 centre, float rx, float ry, Stops stops);
    // Colour by angle around a centre (0 at +x, one turn clockwise on screen): metal sheen.
    static Paint Conic(Vec2 centre, float startRadians, Stops stops);

    Color At(float x, float y) const { return m_solid ? m_color : m_fn(x, y); }
    bool solid() const { return m_solid; }
    const Color& color() const { return m_color; }

    static Color Sample(const Stops& stops, float t);

private:
    Paint() = default;
    bool m_solid = true;
    Color m_color;
    std::function<Color(float, float)> m_fn;
};

}  // namespace IconGen
