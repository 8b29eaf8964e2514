/*
 * Turns the ways of drawing a UI image into plain triangle lists in unit space, without indices or
 * state of its own. Each shape appends to the caller's vector and never clears it, so several can
 * share one list. Straight shapes go through Quad, while radial fills build a fan around a centre
 * from the points where rays leave the unit square. PreserveAspect returns an area that can be
 * handed to Simple or Filled to keep a sprite's proportions.
 */
#include "engine/render/gl/UIQuadBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// The uv is the unit point itself, so a cut shape shows the matching part of the sprite wherever
// the area lies. In area (0.25, 0, 0.5, 1), unit point (0.5, 1) lands at (0.5, 1).
UIQuadBuilder::Vertex At(const glm::vec2& unit, const UIQuadBuilder::Area& a) {
    return {glm::vec2(a.x + unit.x * a.z, a.y + unit.y * a.w), unit};
}

// p0 is the lower-left corner and p1 the upper-right, with uv0 and uv1 to match. With y up, both
// triangles run clockwise while Radial's fan runs counterclockwise, so drawing must not cull by
// winding.
void Quad(std::vector<UIQuadBuilder::Vertex>& out, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1) {
    const UIQuadBuilder::Vertex ll{p0, uv0}, lr{{p1.x, p0.y}, {uv1.x, uv0.y}}, ur{p1, uv1},
        ul{{p0.x, p1.y}, {uv0.x, uv1.y}};
    out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
}

// Where a ray from c (inside or on the unit square) leaves the square.
glm::vec2 Exit(const glm::vec2& c, float degrees) {
    // Angles run counterclockwise from +x, so 90 points up.
    const glm::vec2 d(std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f));
    // The nearest wall along the ray wins. Components below 1e-6 are skipped because the cosine of
    // 90 degrees comes out as a tiny non-zero float: from a centre on the left edge, dividing by
    // it could give t 0 and end the ray where it starts. A unit direction has at least one larger
    // component, so t is always replaced.
    float t = 1e9f;
    if (d.x > 1e-6f)
        t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-6f)
        t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-6f)
        t = std::min(t, -c.y / d.y);
    glm::vec2 p = c + d * std::max(t, 0.0f);
    // Takes off rounding error, so neighbouring fan points meet exactly on the border.
    return glm::clamp(p, glm::vec2(0.0f), glm::vec2(1.0f));
}

}  // namespace

void UIQuadBuilder::Simple(std::vector<Vertex>& out, const Area& area) {
    Quad(out, {area.x, area.y}, {area.x + area.z, area.y + area.w}, {0, 0}, {1, 1});
}

void UIQuadBuilder::Filled(std::vector<Vertex>& out, Image::FillMethod method, int origin, float amount,
                           bool clockwise, const Area& area) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    // Keeps the origin a valid index into the tables of centres below.
    origin = std::clamp(origin, 0, 3);
    switch (method) {
        case Image::FillMethod::Horizontal: {
            // Origin 1 fills from the right and any other from the left: amount 0.25 shows u 0.75
            // to 1, or 0 to 0.25. Positions and uvs are cut by the same fractions, so the sprite
            // is uncovered and not squeezed.
            float u0 = origin == 1 ? 1.0f - amount : 0.0f, u1 = origin == 1 ? 1.0f : amount;
            Quad(out, {area.x + u0 * area.z, area.y}, {area.x + u1 * area.z, area.y + area.w}, {u0, 0},
                 {u1, 1});
            return;
        }
        case Image::FillMethod::Vertical: {
            // The same cut along y, where origin 1 fills down from the top.
            float v0 = origin == 1 ? 1.0f - amount : 0.0f, v1 = origin == 1 ? 1.0f : amount;
            Quad(out, {area.x, area.y + v0 * area.w}, {area.x + area.z, area.y + v1 * area.w}, {0, v0},
                 {1, v1});
            return;
        }
        case Image::FillMethod::Radial90: {
            // The centre is a corner: lower-left, upper-left, upper-right, lower-right for origins
            // 0 to 3.
            static const glm::vec2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const float start = 90.0f - 90.0f * origin;  // clockwise sweeps -90 degrees from here
            if (clockwise)
                Radial(out, centres[origin], start, -90.0f * amount, area);
            else
                Radial(out, centres[origin], start - 90.0f, 90.0f * amount, area);
            return;
        }
        case Image::FillMethod::Radial180: {
            // The centre is the middle of a side: bottom, left, top, right. A counterclockwise
            // fill begins at the other end of the same half turn, so for origin 0 clockwise runs
            // from 180 down to 0 and counterclockwise from 0 up to 180.
            static const glm::vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const float start = 180.0f - 90.0f * origin;
            if (clockwise)
                Radial(out, centres[origin], start, -180.0f * amount, area);
            else
                Radial(out, centres[origin], start - 180.0f, 180.0f * amount, area);
            return;
        }
        case Image::FillMethod::Radial360: {
            // A full turn is the whole area, which two triangles cover without a fan.
            if (amount >= 1.0f) {
                Simple(out, area);
                return;
            }
            // Origin 0 starts straight down, and each further origin starts a quarter turn
            // clockwise from there: left, up, right.
            const float start = -90.0f - 90.0f * origin;
            Radial(out, {0.5f, 0.5f}, start, (clockwise ? -360.0f : 360.0f) * amount, area);
            return;
        }
    }
}

// Example: centre (0.5, 0.5), start -90, sweep -180 gives lo -270 and hi -90. The ray at lo leaves
// at (0.5, 1), corners (0, 1) and (0, 0) follow at 45 and 135 degrees past lo, and the ray at hi
// leaves at (0.5, 0). The result is three triangles over the left half.
void UIQuadBuilder::Radial(std::vector<Vertex>& out, const glm::vec2& c, float startDegrees,
                           float sweepDegrees, const Area& area) {
    float lo = startDegrees, hi = startDegrees + sweepDegrees;
    if (lo > hi)
        std::swap(lo, hi);
    const float span = hi - lo;
    if (span <= 1e-4f)
        return;
    // Boundary points from the ray at lo round to the ray at hi: its exit, the corners between, its exit.
    std::vector<std::pair<float, glm::vec2>> points;
    points.emplace_back(0.0f, Exit(c, lo));
    static const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& k : corners) {
        // A quarter fill is centred on a corner, which has no direction from itself and is left
        // out.
        glm::vec2 d = k - c;
        if (glm::dot(d, d) < 1e-8f)
            continue;
        float ang = std::atan2(d.y, d.x) * 180.0f / kPi;
        // Measured from lo and brought into 0..360, so corners sort correctly even where atan2
        // jumps from 180 to -180.
        float rel = std::fmod(ang - lo, 360.0f);
        if (rel < 0.0f)
            rel += 360.0f;
        // A corner lying on either end ray is already there as that ray's exit and would only add
        // an empty triangle.
        if (rel > 1e-4f && rel < span - 1e-4f)
            points.emplace_back(rel, k);
    }
    points.emplace_back(span, Exit(c, hi));
    // The two exits keep their places at the ends; only the corners between them are sorted.
    std::sort(points.begin() + 1, points.end() - 1,
              [](const auto& a, const auto& b) { return a.first < b.first; });
    const Vertex centre = At(c, area);
    for (size_t i = 0; i + 1 < points.size(); ++i)
        out.insert(out.end(), {centre, At(points[i].second, area), At(points[i + 1].second, area)});
}

void UIQuadBuilder::Sliced(std::vector<Vertex>& out, const glm::vec2& rectSize, const glm::vec4& border,
                           const glm::vec4& uvBorder, bool fillCenter) {
    if (rectSize.x <= 0 || rectSize.y <= 0)
        return;
    const glm::vec4 b = glm::max(border, glm::vec4(0.0f));
    // Example: borders of 30 and 30 on a rect 40 wide give 40 / 60, so both become 20 and meet in
    // the middle. The smaller factor of the two axes applies to both.
    float shrink = 1.0f;
    if (b.x + b.z > rectSize.x)
        shrink = std::min(shrink, rectSize.x / (b.x + b.z));
    if (b.y + b.w > rectSize.y)
        shrink = std::min(shrink, rectSize.y / (b.y + b.w));
    const float xs[4] = {0.0f, b.x * shrink / rectSize.x, 1.0f - b.z * shrink / rectSize.x, 1.0f};
    const float ys[4] = {0.0f, b.y * shrink / rectSize.y, 1.0f - b.w * shrink / rectSize.y, 1.0f};
    const glm::vec4 uvb = glm::clamp(uvBorder, glm::vec4(0.0f), glm::vec4(1.0f));
    // The max keeps the second cut from falling before the first when the uv borders add up to
    // more than 1.
    const float us[4] = {0.0f, uvb.x, std::max(uvb.x, 1.0f - uvb.z), 1.0f};
    const float vs[4] = {0.0f, uvb.y, std::max(uvb.y, 1.0f - uvb.w), 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter)
                continue;
            if (xs[col + 1] - xs[col] <= 1e-6f || ys[row + 1] - ys[row] <= 1e-6f)
                continue;
            Quad(out, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                 {us[col + 1], vs[row + 1]});
        }
}

void UIQuadBuilder::Tiled(std::vector<Vertex>& out, const glm::vec2& rectSize, const glm::vec2& tileSize) {
    if (rectSize.x <= 0 || rectSize.y <= 0)
        return;
    if (tileSize.x <= 0 || tileSize.y <= 0) {
        Simple(out);
        return;
    }
    // The small subtraction stops a rect that is a whole number of tiles wide from gaining an
    // extra sliver column through rounding, while a ratio of 2.5 still gives 3.
    const int cols = static_cast<int>(std::ceil(rectSize.x / tileSize.x - 1e-4f));
    const int rows = static_cast<int>(std::ceil(rectSize.y / tileSize.y - 1e-4f));
    // Multiplied as long long because the product of two large counts can overflow int.
    if (static_cast<long long>(cols) * rows > kMaxTiles) {
        Simple(out);
        return;
    }
    for (int r = 0; r < rows; ++r)
        for (int q = 0; q < cols; ++q) {
            float x0 = q * tileSize.x, y0 = r * tileSize.y;
            float x1 = std::min(x0 + tileSize.x, rectSize.x), y1 = std::min(y0 + tileSize.y, rectSize.y);
            // A cut tile shows only part of the sprite: with a rect 25 wide and tiles of 10, the
            // third covers 20 to 25 and gets u 0 to 0.5.
            Quad(out, {x0 / rectSize.x, y0 / rectSize.y}, {x1 / rectSize.x, y1 / rectSize.y}, {0, 0},
                 {(x1 - x0) / tileSize.x, (y1 - y0) / tileSize.y});
        }
}

UIQuadBuilder::Area UIQuadBuilder::PreserveAspect(const glm::vec2& rectSize, const glm::vec2& spriteSize) {
    if (rectSize.x <= 0 || rectSize.y <= 0 || spriteSize.x <= 0 || spriteSize.y <= 0)
        return {0, 0, 1, 1};
    const float rectAspect = rectSize.x / rectSize.y, spriteAspect = spriteSize.x / spriteSize.y;
    // A sprite wider than the rect keeps the full width: a 200 by 100 sprite in a square rect gets
    // height 0.5 and starts at y 0.25.
    if (spriteAspect > rectAspect) {
        float h = rectAspect / spriteAspect;
        return {0, (1 - h) * 0.5f, 1, h};
    }
    float w = spriteAspect / rectAspect;
    return {(1 - w) * 0.5f, 0, w, 1};
}

// Takes the absolute cross product of two sides, so winding does not matter. Overlapping triangles
// count once each, and leftover vertices that do not make up a triangle are ignored.
float UIQuadBuilder::CoveredArea(const std::vector<Vertex>& t) {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        glm::vec2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

}  // namespace Engine
