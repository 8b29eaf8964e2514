/*
 * Builds and combines grids of pixel coverage. Fill adds up signed areas along the contours'
 * edges, while Stroke measures the distance from pixel centres to line segments. The results are
 * joined, cut, scaled, blurred or moved by methods that visit just the bounds rectangle, so code
 * that writes through Ref must also keep the bounds wide enough. The combining methods use the
 * same coordinates in both masks and therefore expect grids of equal size.
 */
#include "Mask.h"

#include <algorithm>
#include <cmath>

namespace IconGen {

// Starts with zero coverage and an empty rectangle, which stays empty until SetBounds is called.
Mask::Mask(int width, int height)
    : m_width(width), m_height(height), m_cov(static_cast<size_t>(width) * height, 0.0f) {}

// Clips to the grid and keeps the end from falling below the start. A reversed range such as 50 to
// 20 becomes 50 to 50, which IsEmpty reports as empty; Intersect and Stroke rely on this.
void Mask::SetBounds(int x0, int y0, int x1, int y1) {
    m_x0 = std::clamp(x0, 0, m_width);
    m_y0 = std::clamp(y0, 0, m_height);
    m_x1 = std::clamp(x1, m_x0, m_width);
    m_y1 = std::clamp(y1, m_y0, m_height);
}

// Deposits the signed area a line leaves to its right in each cell of the rows it crosses; a running
// sum along a row then gives the coverage of each pixel. x is already inside [0, width].
void Mask::AddLine(std::vector<float>& acc, int stride, Vec2 p0, Vec2 p1) const {
    // A horizontal line has no area to its right, and its slope below would divide by zero.
    if (std::fabs(p0.y - p1.y) <= 1e-7f) {
        return;
    }
    // The line is walked from top to bottom, and the sign remembers its real direction. Opposite
    // sides of a shape thus deposit +1 and -1, and the running sum returns to zero behind the
    // shape.
    float dir = 1.0f;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1.0f;
    }
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float x = p0.x;
    int yStart = static_cast<int>(std::floor(p0.y));
    // The part above the grid is skipped by moving x to where the line meets y = 0. From y = -2
    // with a slope of 0.5, x moves by 1.
    if (p0.y < 0.0f) {
        x -= p0.y * dxdy;
        yStart = 0;
    }
    const int yEnd = std::min(m_height, static_cast<int>(std::ceil(p1.y)));
    for (int y = yStart; y < yEnd; ++y) {
        float* row = acc.data() + static_cast<size_t>(y) * stride;
        const float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
        const float xnext = x + dxdy * dy;
        const float d = dy * dir;
        const float xa = std::min(x, xnext), xb = std::max(x, xnext);
        const float xaFloor = std::floor(xa);
        const int xai = static_cast<int>(xaFloor);
        const float xbCeil = std::ceil(xb);
        const int xbi = static_cast<int>(xbCeil);
        // Within this row the line stays in one column, so its mean x decides the split. A
        // vertical line at x = 2.25 through a full row puts 0.75 in cell 2 and 0.25 in cell 3:
        // pixel 2 sums to 0.75 and those after it to 1.
        if (xbi <= xai + 1) {
            const float xmf = 0.5f * (x + xnext) - xaFloor;
            row[xai] += d - d * xmf;
            row[xai + 1] += d * xmf;
        } else {
            // The line crosses several columns in this row. From x = 0.5 to 2.5 over a full row, s
            // is 0.5 and the cells get 0.0625, 0.4375, 0.4375 and 0.0625. The running sum is then
            // 0.0625, 0.5, 0.9375 and 1, and the deposits add up to the row's height d.
            const float s = 1.0f / (xb - xa);
            const float xaf = xa - xaFloor;
            const float a0 = 0.5f * s * (1.0f - xaf) * (1.0f - xaf);
            const float xbf = xb - xbCeil + 1.0f;
            const float am = 0.5f * s * xbf * xbf;
            row[xai] += d * a0;
            if (xbi == xai + 2) {
                row[xai + 1] += d * (1.0f - a0 - am);
            } else {
                const float a1 = s * (1.5f - xaf);
                row[xai + 1] += d * (a1 - a0);
                for (int xi = xai + 2; xi < xbi - 1; ++xi) {
                    row[xi] += d * s;
                }
                const float a2 = a1 + static_cast<float>(xbi - xai - 3) * s;
                row[xbi - 1] += d * (1.0f - a2 - am);
            }
            row[xbi] += d * am;
        }
        x = xnext;
    }
}

Mask Mask::Fill(const Path& path, int width, int height) {
    Mask m(width, height);
    // Two spare cells per row, because a line at x = width deposits into cells width and width +
    // 1.
    const int stride = width + 2;
    std::vector<float> acc(static_cast<size_t>(stride) * height, 0.0f);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    const float W = static_cast<float>(width);
    for (const auto& contour : path.contours()) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Vec2 a = contour[i], b = contour[(i + 1) % contour.size()];
            minX = std::min({minX, a.x}), maxX = std::max({maxX, a.x});
            minY = std::min({minY, a.y}), maxY = std::max({maxY, a.y});
            // Parts left or right of the grid become vertical runs along its edge: the winding of
            // every pixel inside stays the same.
            float ts[4] = {0.0f, 1.0f, 1.0f, 1.0f};
            // The cuts are the start, up to two crossings of the grid's sides, and the end. With W
            // = 100, an edge from x = -50 to 150 is cut at 0.25 and 0.75, giving three pieces.
            int nt = 1;
            if (a.x != b.x) {
                for (float edge : {0.0f, W}) {
                    const float t = (edge - a.x) / (b.x - a.x);
                    if (t > 0.0f && t < 1.0f) {
                        ts[nt++] = t;
                    }
                }
            }
            // An edge running from right to left meets x = W first, so its crossings were found in
            // the wrong order.
            if (nt == 3 && ts[1] > ts[2]) {
                std::swap(ts[1], ts[2]);
            }
            ts[nt++] = 1.0f;
            for (int k = 0; k + 1 < nt; ++k) {
                Vec2 p = Vec2::Lerp(a, b, ts[k]), q = Vec2::Lerp(a, b, ts[k + 1]);
                // Also catches crossings that rounding has put slightly outside the grid, which
                // would index outside the row.
                p.x = std::clamp(p.x, 0.0f, W);
                q.x = std::clamp(q.x, 0.0f, W);
                m.AddLine(acc, stride, p, q);
            }
        }
    }
    // The limits are still reversed when the path had no points.
    if (minX > maxX) {
        return m;
    }
    m.SetBounds(static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1,
                static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1);
    for (int y = m.m_y0; y < m.m_y1; ++y) {
        const float* row = acc.data() + static_cast<size_t>(y) * stride;
        float sum = 0.0f;
        float* out = m.m_cov.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            sum += row[x];
            // The absolute value accepts either winding direction, and the cap flattens
            // overlapping shapes, whose sum reaches 2. A hole wound the other way gives 1 - 1 = 0.
            out[x] = std::min(1.0f, std::fabs(sum));
        }
    }
    return m;
}

// A pixel takes the greatest coverage over the segments, so joints are not counted twice. Clamping
// the projection to the segment's ends makes the caps and joins round.
Mask Mask::Stroke(const std::vector<Vec2>& points, float width, bool closed, int w, int h) {
    Mask m(w, h);
    if (points.empty() || width <= 0.0f) {
        return m;
    }
    const float half = width * 0.5f;
    // A closed line has one more segment, from the last point to the first. A single open point is
    // a segment of no length and draws a dot.
    const size_t segments = closed ? points.size() : std::max<size_t>(points.size() - 1, 1);
    // Starts reversed, so the mask stays empty if every segment lies off the grid.
    int bx0 = w, by0 = h, bx1 = 0, by1 = 0;
    for (size_t i = 0; i < segments; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1)));
        const int x1 = std::min(w, static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1)));
        const int y1 = std::min(h, static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1)));
        if (x0 >= x1 || y0 >= y1) {
            continue;
        }
        bx0 = std::min(bx0, x0), by0 = std::min(by0, y0), bx1 = std::max(bx1, x1), by1 = std::max(by1, y1);
        const Vec2 ab = b - a;
        // The lower limit avoids 0 / 0 for coinciding points; t is then 0 and the distance is
        // measured from the point.
        const float len2 = std::max(ab.Dot(ab), 1e-12f);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float t = std::clamp((p - a).Dot(ab) / len2, 0.0f, 1.0f);
                const float dist = (p - (a + ab * t)).Length();
                // The edge fades over one pixel centred on the half width. For a width of 4, a
                // distance of 1.5 gives 1, 2 gives 0.5 and 2.5 gives 0.
                const float cov = std::clamp(half - dist + 0.5f, 0.0f, 1.0f);
                float& c = m.Ref(x, y);
                c = std::max(c, cov);
            }
        }
    }
    m.SetBounds(bx0, by0, bx1, by1);
    return m;
}

// Holes get an outline like outer contours, as a contour's direction plays no part in stroking.
Mask Mask::Outline(const Path& path, float width, int w, int h) {
    Mask m(w, h);
    for (const auto& contour : path.contours()) {
        m.Union(Stroke(contour, width, true, w, h));
    }
    return m;
}

double Mask::Area() const {
    double sum = 0.0;
    for (int y = m_y0; y < m_y1; ++y) {
        for (int x = m_x0; x < m_x1; ++x) {
            sum += At(x, y);
        }
    }
    return sum;
}

// Takes the larger coverage rather than the sum, so a shape joined with itself does not change.
Mask& Mask::Union(const Mask& o) {
    if (o.IsEmpty()) {
        return *this;
    }
    for (int y = o.m_y0; y < o.m_y1; ++y) {
        for (int x = o.m_x0; x < o.m_x1; ++x) {
            float& c = Ref(x, y);
            c = std::max(c, o.At(x, y));
        }
    }
    // An empty mask has no meaningful corner, and merging with it would stretch the bounds towards
    // it.
    if (IsEmpty()) {
        SetBounds(o.m_x0, o.m_y0, o.m_x1, o.m_y1);
    } else {
        SetBounds(std::min(m_x0, o.m_x0), std::min(m_y0, o.m_y0), std::max(m_x1, o.m_x1),
                  std::max(m_y1, o.m_y1));
    }
    return *this;
}

// Multiplies the coverages. Old cells outside the overlap are zeroed before the bounds shrink,
// since cells outside the bounds must hold zero.
Mask& Mask::Intersect(const Mask& o) {
    const int x0 = std::max(m_x0, o.m_x0), y0 = std::max(m_y0, o.m_y0);
    const int x1 = std::min(m_x1, o.m_x1), y1 = std::min(m_y1, o.m_y1);
    for (int y = m_y0; y < m_y1; ++y) {
        for (int x = m_x0; x < m_x1; ++x) {
            const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
            Ref(x, y) = inside ? Ref(x, y) * o.At(x, y) : 0.0f;
        }
    }
    SetBounds(x0, y0, x1, y1);
    return *this;
}

// Keeps the share that the other mask leaves free. The bounds are not shrunk, so IsEmpty can be
// false even when nothing visible remains.
Mask& Mask::Subtract(const Mask& o) {
    const int x0 = std::max(m_x0, o.m_x0), y0 = std::max(m_y0, o.m_y0);
    const int x1 = std::min(m_x1, o.m_x1), y1 = std::min(m_y1, o.m_y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Ref(x, y) *= 1.0f - o.At(x, y);
        }
    }
    return *this;
}

Mask& Mask::Scale(float factor) {
    for (int y = m_y0; y < m_y1; ++y) {
        for (int x = m_x0; x < m_x1; ++x) {
            Ref(x, y) = std::min(1.0f, Ref(x, y) * factor);
        }
    }
    return *this;
}

Mask Mask::Blurred(float radius) const {
    Mask out(m_width, m_height);
    if (IsEmpty()) {
        return out;
    }
    // Three box passes of width w approximate a Gaussian of sigma radius / 2.
    const float sigma = std::max(radius * 0.5f, 0.5f);
    // Solves 3 * (w * w - 1) / 12 = sigma * sigma for the box width w = 2 * boxR + 1. A radius of
    // 8 gives sigma 4, w about 8.06 and boxR 4, so the box is 9 pixels wide.
    const int boxR =
        std::max(1, static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) * 0.5f)));
    // Three passes spread coverage by up to three box radii. The bounds must grow before blurring,
    // as the passes stay inside them; what would spread past the canvas is lost.
    const int grow = boxR * 3 + 1;
    out.m_cov = m_cov;
    out.SetBounds(m_x0 - grow, m_y0 - grow, m_x1 + grow, m_y1 + grow);
    const int x0 = out.m_x0, x1 = out.m_x1, y0 = out.m_y0, y1 = out.m_y1;
    std::vector<float> line(static_cast<size_t>(std::max(m_width, m_height)));
    const float inv = 1.0f / (2 * boxR + 1);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = y0; y < y1; ++y) {
            float* row = out.m_cov.data() + static_cast<size_t>(y) * m_width;
            // The row is overwritten in place, so the window reads from this copy.
            for (int x = x0; x < x1; ++x) {
                line[x] = row[x];
            }
            float sum = 0.0f;
            for (int x = x0 - boxR; x <= x0 + boxR; ++x) {
                sum += (x >= x0 && x < x1) ? line[x] : 0.0f;
            }
            for (int x = x0; x < x1; ++x) {
                row[x] = sum * inv;
                // Slides the window one pixel: one value enters on the right and one leaves on the
                // left, so the cost does not depend on the radius.
                const int add = x + boxR + 1, drop = x - boxR;
                sum += (add < x1 ? line[add] : 0.0f) - (drop >= x0 ? line[drop] : 0.0f);
            }
        }
        // The same pass down the columns; horizontal and vertical boxes together make a square
        // one.
        for (int x = x0; x < x1; ++x) {
            for (int y = y0; y < y1; ++y) {
                line[y] = out.At(x, y);
            }
            float sum = 0.0f;
            for (int y = y0 - boxR; y <= y0 + boxR; ++y) {
                sum += (y >= y0 && y < y1) ? line[y] : 0.0f;
            }
            for (int y = y0; y < y1; ++y) {
                out.Ref(x, y) = sum * inv;
                const int add = y + boxR + 1, drop = y - boxR;
                sum += (add < y1 ? line[add] : 0.0f) - (drop >= y0 ? line[drop] : 0.0f);
            }
        }
    }
    return out;
}

// Coverage moved off the grid is dropped, and SetBounds clips the moved rectangle to match.
Mask Mask::Shifted(int dx, int dy) const {
    Mask out(m_width, m_height);
    for (int y = m_y0; y < m_y1; ++y) {
        for (int x = m_x0; x < m_x1; ++x) {
            const int tx = x + dx, ty = y + dy;
            if (tx >= 0 && tx < m_width && ty >= 0 && ty < m_height) {
                out.Ref(tx, ty) = At(x, y);
            }
        }
    }
    out.SetBounds(m_x0 + dx, m_y0 + dy, m_x1 + dx, m_y1 + dy);
    return out;
}

}  // namespace IconGen
