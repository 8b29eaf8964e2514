/*
 * Turns strokes, outlines and gradients given in drawing units into pixel masks and paints. Points
 * go through Px() or the transform and lengths through Len(), while the canvas supplies the mask
 * size. Quad(), Cubic() and Arc() stay in units, so their points can be handed to StrokeMask(),
 * which does the mapping.
 */
#include "Pen.h"

namespace IconGen {

Mask Pen::StrokeMask(const std::vector<Vec2>& points, float width, bool closed) const {
    std::vector<Vec2> px;
    px.reserve(points.size());
    for (const Vec2& p : points) {
        px.push_back(m_t.Apply(p));
    }
    return Mask::Stroke(px, Len(width), closed, m_canvas.width(), m_canvas.height());
}

Mask Pen::OutlineMask(const Path& path, float width) const {
    // Only the width is scaled: a Path already holds pixels.
    return Mask::Outline(path, Len(width), m_canvas.width(), m_canvas.height());
}

Paint Pen::Linear(Vec2 from, Vec2 to, Paint::Stops stops) const {
    return Paint::Linear(Px(from), Px(to), std::move(stops));
}

Paint Pen::Radial(Vec2 centre, float radius, Paint::Stops stops) const {
    return Paint::Radial(Px(centre), Len(radius), std::move(stops));
}

Paint Pen::RadialXY(Vec2 centre, float rx, float ry, Paint::Stops stops) const {
    return Paint::RadialXY(Px(centre), Len(rx), Len(ry), std::move(stops));
}

Paint Pen::Conic(Vec2 centre, float start, Paint::Stops stops) const {
    return Paint::Conic(Px(centre), start, std::move(stops));
}

std::vector<Vec2> Pen::Quad(Vec2 p0, Vec2 c, Vec2 p1, int n) {
    std::vector<Vec2> out;
    // Both ends are included, so n segments give n + 1 points; n is a divisor and must be at least
    // 1. At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n, u = 1.0f - t;
        out.push_back(p0 * (u * u) + c * (2 * u * t) + p1 * (t * t));
    }
    return out;
}

std::vector<Vec2> Pen::Cubic(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p1, int n) {
    std::vector<Vec2> out;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n, u = 1.0f - t;
        out.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t));
    }
    return out;
}

std::vector<Vec2> Pen::Arc(Vec2 centre, float r, float a0, float a1, int n) {
    std::vector<Vec2> out;
    for (int i = 0; i <= n; ++i) {
        out.push_back(centre + Vec2::Polar(r, a0 + (a1 - a0) * i / n));
    }
    return out;
}

}  // namespace IconGen
