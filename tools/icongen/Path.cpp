/*
 * Collects outlines as polygons in pixels. Points pass through the transform and curves are
 * flattened as they are added, so the number of segments suits the final size. Close commits the
 * current contour and sets its direction, outer shapes with positive area and holes with negative,
 * which lets Mask::Fill cancel coverage inside holes. The shape builders go through MoveTo, LineTo
 * and Close and so follow the same rule.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace IconGen {

// About one segment per 1.5 pixels: a 30-pixel curve gets 20.
int Path::SegmentsFor(float pixelLength) {
    return std::clamp(static_cast<int>(std::ceil(pixelLength / 1.5f)), 2, 512);
}

// Skips a point that practically repeats the previous one, so no zero-length edges arise between
// neighbours.
void Path::Emit(Vec2 pixel) {
    if (!m_current.empty()) {
        const Vec2 d = pixel - m_current.back();
        if (std::fabs(d.x) < 1e-5f && std::fabs(d.y) < 1e-5f) {
            return;
        }
    }
    m_current.push_back(pixel);
}

Path& Path::MoveTo(Vec2 p) {
    // Close clears the hole flag, so it is saved to let a preceding Hole() or builder setting
    // reach the new contour.
    const bool hole = m_hole;
    Close();
    m_hole = hole;
    m_open = true;
    m_last = p;
    Emit(m_transform.Apply(p));
    return *this;
}

Path& Path::LineTo(Vec2 p) {
    if (!m_open) {
        return MoveTo(p);
    }
    m_last = p;
    Emit(m_transform.Apply(p));
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 p) {
    // After a Close, a curve continues from the last point given. That point is kept
    // untransformed, unlike those in m_current.
    if (!m_open) {
        MoveTo(m_last);
    }
    const Vec2 p0 = m_last;
    // The length of the control lines is an upper limit for the curve's length, so the segments
    // are not too long. The loop starts at 1 because p0 is already in the contour.
    const float len = ((control - p0).Length() + (p - control).Length()) * m_transform.LengthScale();
    const int n = SegmentsFor(len);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n, u = 1.0f - t;
        Emit(m_transform.Apply(p0 * (u * u) + control * (2 * u * t) + p * (t * t)));
    }
    m_last = p;
    return *this;
}

Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    if (!m_open) {
        MoveTo(m_last);
    }
    const Vec2 p0 = m_last;
    const float len =
        ((c1 - p0).Length() + (c2 - c1).Length() + (p - c2).Length()) * m_transform.LengthScale();
    const int n = SegmentsFor(len);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n, u = 1.0f - t;
        Emit(m_transform.Apply(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                               p * (t * t * t)));
    }
    m_last = p;
    return *this;
}

Path& Path::Close() {
    // Contours of fewer than three points enclose nothing and are dropped.
    if (m_current.size() >= 3) {
        double area = 0.0;
        for (size_t i = 0; i < m_current.size(); ++i) {
            area += m_current[i].Cross(m_current[(i + 1) % m_current.size()]);
        }
        // The sum is twice the signed area. An outer contour at -200 or a hole at +200 is
        // reversed. It is measured after the transform, so mirrored shapes also end up the right
        // way round.
        if ((area < 0.0) != m_hole) {
            std::reverse(m_current.begin(), m_current.end());
        }
        m_contours.push_back(std::move(m_current));
    }
    // A moved-from vector has no guaranteed content, so it is cleared before reuse.
    m_current.clear();
    m_open = false;
    m_hole = false;
    return *this;
}

// Marks just the next contour; closing that one resets the flag.
Path& Path::Hole() {
    Close();
    m_hole = true;
    return *this;
}

Path& Path::AddPolygon(const std::vector<Vec2>& points, bool hole) {
    Close();
    if (points.size() < 3) {
        return *this;
    }
    // Set after the Close above, which would have cleared it.
    m_hole = hole;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i];
        if (i == 0) {
            MoveTo(p);
        } else {
            LineTo(p);
        }
    }
    return Close();
}

Path& Path::AddRoundedPolygon(const std::vector<Vec2>& points, const std::vector<float>& radii, bool hole) {
    Close();
    const size_t n = points.size();
    if (n < 3) {
        return *this;
    }
    std::vector<Vec2> pts = points;
    std::vector<float> rs(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        // Corners beyond the end of the list take its last radius, and an empty list gives sharp
        // corners.
        rs[i] = i < radii.size() ? radii[i] : (radii.empty() ? 0.0f : radii.back());
    }
    m_hole = hole;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        const float lin = (cur - prev).Length(), lout = (next - cur).Length();
        // Limited to half of both adjoining edges so that neighbouring curves cannot overlap: a
        // radius of 8 on a 10-pixel edge becomes 5.
        const float r = std::min({rs[i], lin * 0.5f, lout * 0.5f});
        // Sharp corners are added directly, which also avoids dividing by the length of a
        // zero-length edge.
        if (r <= 1e-4f || lin <= 1e-6f || lout <= 1e-6f) {
            if (i == 0) {
                MoveTo(cur);
            } else {
                LineTo(cur);
            }
            continue;
        }
        const Vec2 a = cur + (prev - cur) * (r / lin);
        const Vec2 b = cur + (next - cur) * (r / lout);
        if (i == 0) {
            MoveTo(a);
        } else {
            LineTo(a);
        }
        // The corner itself is the control point, so the rounding is a parabola touching both
        // edges, not a true circular arc.
        QuadTo(cur, b);
    }
    return Close();
}

Path& Path::AddRoundedPolygon(const std::vector<Vec2>& points, float radius, bool hole) {
    return AddRoundedPolygon(points, std::vector<float>(points.size(), radius), hole);
}

Path& Path::AddEllipse(Vec2 centre, float rx, float ry, float rotation, bool hole) {
    Close();
    m_hole = hole;
    const float pixelR = std::max(rx, ry) * m_transform.LengthScale();
    // Segments of about 1.2 pixels: a radius of 24 pixels gives 126. The end point is left out
    // because the contour closes itself.
    const int n = std::clamp(static_cast<int>(std::ceil(2.0f * kPi * pixelR / 1.2f)), 12, 720);
    const float cs = std::cos(rotation), sn = std::sin(rotation);
    for (int i = 0; i < n; ++i) {
        const float t = 2.0f * kPi * i / n;
        const float lx = rx * std::cos(t), ly = ry * std::sin(t);
        const Vec2 p{centre.x + lx * cs - ly * sn, centre.y + lx * sn + ly * cs};
        if (i == 0) {
            MoveTo(p);
        } else {
            LineTo(p);
        }
    }
    return Close();
}

Path& Path::AddRing(Vec2 centre, float outer, float inner) {
    AddCircle(centre, outer);
    // Without a positive inner radius the ring is a full disc.
    if (inner > 0.0f) {
        AddCircle(centre, inner, true);
    }
    return *this;
}

Path& Path::AddRoundedRect(float x, float y, float w, float h, float r, bool hole) {
    return AddRoundedPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, r, hole);
}

Path& Path::AddStar(Vec2 centre, float outer, float inner, int points, float rotation, float cornerRadius) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at half steps, and the quarter turn back puts the first tip
        // at the top when y grows downwards.
        const float angle = rotation - kPi / 2 + kPi * i / points;
        pts.push_back(centre + Vec2::Polar(i % 2 == 0 ? outer : inner, angle));
    }
    return AddRoundedPolygon(pts, cornerRadius);
}

Path& Path::AddSector(Vec2 centre, float outer, float inner, float a0, float a1) {
    Close();
    const float pixelR = outer * m_transform.LengthScale();
    const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(a1 - a0) * pixelR / 1.2f)), 2, 720);
    for (int i = 0; i <= n; ++i) {
        const Vec2 p = centre + Vec2::Polar(outer, a0 + (a1 - a0) * i / n);
        if (i == 0) {
            MoveTo(p);
        } else {
            LineTo(p);
        }
    }
    // Without an inner radius the sector is a wedge ending at the centre; otherwise the inner arc
    // runs backwards to keep a single outline.
    if (inner <= 0.0f) {
        LineTo(centre);
    } else {
        for (int i = n; i >= 0; --i) {
            LineTo(centre + Vec2::Polar(inner, a0 + (a1 - a0) * i / n));
        }
    }
    return Close();
}

// The other path's contours are already in pixels and directed, so this path's transform is not
// applied to them.
Path& Path::Append(const Path& other) {
    Close();
    for (const auto& c : other.m_contours) {
        m_contours.push_back(c);
    }
    return *this;
}

// Holes count as negative, so the result is the outer area less the holes, in square pixels.
float Path::SignedArea() const {
    double area = 0.0;
    for (const auto& c : m_contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            area += c[i].Cross(c[(i + 1) % c.size()]);
        }
    }
    return static_cast<float>(area * 0.5);
}

// Moves the edges inwards and takes the crossings of neighbouring edges as the new corners. Inset
// i belongs to the edge from point i to the next, and a short list repeats its last value.
std::vector<Vec2> InsetPolygon(const std::vector<Vec2>& points, const std::vector<float>& insets) {
    const size_t n = points.size();
    if (n < 3) {
        return points;
    }
    // Inward is to the right of each edge for a clockwise outline on screen.
    double area = 0.0;
    for (size_t i = 0; i < n; ++i) {
        area += points[i].Cross(points[(i + 1) % n]);
    }
    const float side = area >= 0.0 ? 1.0f : -1.0f;
    std::vector<Vec2> lineP(n), lineD(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 d = (points[(i + 1) % n] - points[i]).Normalized();
        const float inset = i < insets.size() ? insets[i] : (insets.empty() ? 0.0f : insets.back());
        lineP[i] = points[i] + d.Perp() * (side * inset);
        lineD[i] = d;
    }
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t prev = (i + n - 1) % n;
        const float denom = lineD[prev].Cross(lineD[i]);
        // Edges in line with each other have no single crossing, so the moved start of the edge is
        // used.
        if (std::fabs(denom) < 1e-6f) {
            out[i] = lineP[i];
            continue;
        }
        // Distance along the previous edge to the crossing. For a 10-pixel square inset by 2, the
        // left edge starts at (2, 10) going up and the top one lies at y = 2, so t is 8 and the
        // corner is (2, 2).
        const float t = (lineP[i] - lineP[prev]).Cross(lineD[i]) / denom;
        out[i] = lineP[prev] + lineD[prev] * t;
    }
    return out;
}

}  // namespace IconGen
