/*
 * Couples a canvas with one transform, so drawing code can work in a fixed box whatever the pixel
 * size. Shapes usually start at NewPath(), become a mask through MaskOf() or OutlineMask(), and
 * are then filled with a paint built by the same pen. Masks and paths are already in pixels and
 * are passed on unmapped; point lists, widths, radii and offsets are converted here.
 */
#pragma once

#include <vector>

#include <cmath>

#include "Canvas.h"

namespace IconGen {

// Draws on a canvas in a drawing's own units: every point, length and gradient given here is mapped
// through the pen's transform to pixels.
class Pen {
public:
    Pen(Canvas& canvas, const Affine& toPixels) : m_canvas(canvas), m_t(toPixels) {}

    Canvas& canvas() { return m_canvas; }
    const Affine& transform() const { return m_t; }
    Path NewPath() const { return Path(m_t); }
    Vec2 Px(Vec2 p) const { return m_t.Apply(p); }
    // One scale serves both directions: with a LengthScale() of 2.56, Len(5) is 12.8 pixels.
    float Len(float units) const { return units * m_t.LengthScale(); }

    Mask MaskOf(const Path& path) const { return m_canvas.MaskOf(path); }
    Mask Circle(Vec2 c, float r) const { return MaskOf(NewPath().AddCircle(c, r)); }
    // Round-capped line along points given in units.
    Mask StrokeMask(const std::vector<Vec2>& points, float width, bool closed = false) const;
    Mask OutlineMask(const Path& path, float width) const;

    Paint Linear(Vec2 from, Vec2 to, Paint::Stops stops) const;
    Paint Radial(Vec2 centre, float radius, Paint::Stops stops) const;
    Paint RadialXY(Vec2 centre, float rx, float ry, Paint::Stops stops) const;
    Paint Conic(Vec2 centre, float start, Paint::Stops stops) const;

    void Fill(const Mask& mask, const Paint& paint, Blend blend = Blend::Normal, float opacity = 1.0f) {
        m_canvas.Fill(mask, paint, blend, opacity);
    }
    void Fill(const Path& path, const Paint& paint, Blend blend = Blend::Normal, float opacity = 1.0f) {
        m_canvas.Fill(path, paint, blend, opacity);
    }
    void Stroke(const std::vector<Vec2>& points, float width, const Paint& paint, bool closed = false,
                Blend blend = Blend::Normal, float opacity = 1.0f) {
        m_canvas.Fill(StrokeMask(points, width, closed), paint, blend, opacity);
    }
    void Glow(const Mask& mask, const Color& color, float radius, float strength = 1.0f) {
        m_canvas.Glow(mask, color, Len(radius), strength);
    }
    // The offset is scaled but not turned by the transform, then rounded to whole pixels: at a
    // scale of 2.56, an offset of 1 becomes 3.
    void Shadow(const Mask& mask, float radius, Vec2 offset, float opacity) {
        m_canvas.Shadow(mask, Len(radius), static_cast<int>(std::lround(Len(offset.x))),
                        static_cast<int>(std::lround(Len(offset.y))), opacity);
    }

    // Points along curves, in units, for strokes.
    static std::vector<Vec2> Quad(Vec2 p0, Vec2 c, Vec2 p1, int n = 24);
    static std::vector<Vec2> Cubic(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p1, int n = 32);
    static std::vector<Vec2> Arc(Vec2 centre, float r, float a0, float a1, int n = 48);

private:
    // Held by reference, so the canvas must outlive the pen; the transform below is a copy.
    Canvas& m_canvas;
    Affine m_t;
};

}  // namespace IconGen
