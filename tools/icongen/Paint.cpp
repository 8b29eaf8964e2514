/*
 * Turns a pixel position into a colour. The gradient builders store a function that maps the
 * position to an offset, and Sample looks that offset up in the stops. The functions hold their
 * own stops, so a paint does not depend on the caller's list.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace IconGen {

Paint::Paint(const Color& c) : m_solid(true), m_color(c) {}

// Stops must be in ascending order. Offsets outside them take the nearest end colour; 0.3 between
// stops at 0.2 and 0.6 blends by 0.25.
Color Paint::Sample(const Stops& stops, float t) {
    if (stops.empty()) {
        return {};
    }
    if (t <= stops.front().first) {
        return stops.front().second;
    }
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            const float u = span > 1e-6f ? (t - stops[i - 1].first) / span : 1.0f;
            return stops[i - 1].second.Lerp(stops[i].second, u);
        }
    }
    return stops.back().second;
}

Paint Paint::Linear(Vec2 from, Vec2 to, Stops stops) {
    Paint p;
    p.m_solid = false;
    const Vec2 d = to - from;
    // Keeps the division below finite when both points coincide.
    const float len2 = std::max(d.Dot(d), 1e-9f);
    p.m_fn = [from, d, len2, stops = std::move(stops)](float x, float y) {
        const float t = (Vec2{x, y} - from).Dot(d) / len2;
        return Sample(stops, t);
    };
    return p;
}

Paint Paint::Radial(Vec2 centre, float radius, Stops stops) {
    return RadialXY(centre, radius, radius, std::move(stops));
}

Paint Paint::RadialXY(Vec2 centre, float rx, float ry, Stops stops) {
    Paint p;
    p.m_solid = false;
    const float ix = 1.0f / std::max(rx, 1e-6f), iy = 1.0f / std::max(ry, 1e-6f);
    p.m_fn = [centre, ix, iy, stops = std::move(stops)](float x, float y) {
        const float dx = (x - centre.x) * ix, dy = (y - centre.y) * iy;
        return Sample(stops, std::sqrt(dx * dx + dy * dy));
    };
    return p;
}

Paint Paint::Conic(Vec2 centre, float startRadians, Stops stops) {
    Paint p;
    p.m_solid = false;
    p.m_fn = [centre, startRadians, stops = std::move(stops)](float x, float y) {
        float a = (std::atan2(y - centre.y, x - centre.x) - startRadians) / (2.0f * kPi);
        // Wraps negative turns into the 0 to 1 range: -0.25 becomes 0.75.
        a -= std::floor(a);
        return Sample(stops, a);
    };
    return p;
}

}  // namespace IconGen
