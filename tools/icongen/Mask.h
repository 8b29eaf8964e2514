#pragma once

#include <vector>

#include "Geometry.h"
#include "Path.h"

namespace IconGen {

// Coverage (0..1) per pixel of a canvas-sized grid, with the rectangle outside which it is zero.
class Mask {
public:
    Mask(int width, int height);

    // Exact area coverage of the path's contours (anti-aliased by the area each pixel's square holds).
    static Mask Fill(const Path& path, int width, int height);
    // A round-capped, round-joined line of that width (pixels) along a polyline in pixels.
    static Mask Stroke(const std::vector<Vec2>& points, float width, bool closed, int w, int h);
    // Every contour of the path outlined.
    static Mask Outline(const Path& path, float width, int w, int h);

    int width() const { return m_width; }
    int height() const { return m_height; }
    float At(int x, int y) const { return m_cov[static_cast<size_t>(y) * m_width + x]; }
    float& Ref(int x, int y) { return m_cov[static_cast<size_t>(y) * m_width + x]; }
    // Sum of the coverage: the covered area in square pixels.
    double Area() const;
    bool IsEmpty() const { return m_x0 >= m_x1 || m_y0 >= m_y1; }

    Mask& Union(const Mask& o);
    Mask& Intersect(const Mask& o);
    Mask& Subtract(const Mask& o);
    Mask& Scale(float factor);
    // Gaussian-like blur (three box passes) of about this radius in pixels.
    Mask Blurred(float radius) const;
    // The same coverage moved by whole pixels.
    Mask Shifted(int dx, int dy) const;

    // Non-zero rows and columns: [x0, x1) x [y0, y1).
    int x0() const { return m_x0; }
    int y0() const { return m_y0; }
    int x1() const { return m_x1; }
    int y1() const { return m_y1; }

private:
    void SetBounds(int x0, int y0, int x1, int y1);
    void AddLine(std::vector<float>& acc, int stride, Vec2 p0, Vec2 p1) const;

    int m_width, m_height;
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    std::vector<float> m_cov;
};

}  // namespace IconGen
