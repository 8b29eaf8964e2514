#pragma once

#include <vector>

#include "Geometry.h"

namespace IconGen {

// Closed outlines, flattened to polygons in pixels as they are added. Points given to a path are in
// the drawing's units and mapped through the path's transform first, so curves are flattened at the
// resolution they are drawn at. Every contour is stored clockwise on screen, except holes (the
// `hole` arguments, or Hole() before a MoveTo), which are stored the other way and cut out what the
// solid contours cover.
class Path {
public:
    explicit Path(const Affine& transform = {}) : m_transform(transform) {}

    Path& MoveTo(Vec2 p);
    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 p);
    Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    // Ends the current contour (an outline is always closed back to its first point).
    Path& Close();
    // The next contour started is a hole.
    Path& Hole();

    Path& AddPolygon(const std::vector<Vec2>& points, bool hole = false);
    // Each corner rounded by its radius (clamped to half of the shorter adjoining edge).
    Path& AddRoundedPolygon(const std::vector<Vec2>& points, const std::vector<float>& radii,
                            bool hole = false);
    Path& AddRoundedPolygon(const std::vector<Vec2>& points, float radius, bool hole = false);
    Path& AddEllipse(Vec2 centre, float rx, float ry, float rotation = 0.0f, bool hole = false);
    Path& AddCircle(Vec2 centre, float r, bool hole = false) { return AddEllipse(centre, r, r, 0, hole); }
    // A ring between the two radii (the inner contour runs the other way).
    Path& AddRing(Vec2 centre, float outer, float inner);
    Path& AddRoundedRect(float x, float y, float w, float h, float r, bool hole = false);
    // Star with `points` tips; rotation 0 puts a tip straight up.
    Path& AddStar(Vec2 centre, float outer, float inner, int points, float rotation = 0.0f,
                  float cornerRadius = 0.0f);
    // Annular sector from angle a0 to a1 (radians, clockwise on screen from +x).
    Path& AddSector(Vec2 centre, float outer, float inner, float a0, float a1);
    // Another path's contours, already in pixels.
    Path& Append(const Path& other);

    const std::vector<std::vector<Vec2>>& contours() const { return m_contours; }
    const Affine& transform() const { return m_transform; }
    bool empty() const { return m_contours.empty(); }
    // Signed area in square pixels of all contours (positive for clockwise on screen).
    float SignedArea() const;

    // Number of segments that keep a curve of this pixel length within a fraction of a pixel.
    static int SegmentsFor(float pixelLength);

private:
    void Emit(Vec2 pixel);

    Affine m_transform;
    std::vector<std::vector<Vec2>> m_contours;
    std::vector<Vec2> m_current;  // in pixels
    Vec2 m_last;                  // in drawing units
    bool m_open = false;
    bool m_hole = false;
};

// Polygon of `points` with each edge i (points[i] to points[i+1]) moved inwards by insets[i]; for
// convex outlines (windows inside a cabin, a label inside a can).
std::vector<Vec2> InsetPolygon(const std::vector<Vec2>& points, const std::vector<float>& insets);

}  // namespace IconGen
