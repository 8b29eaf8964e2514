#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Image.h"

namespace Engine {

// Triangles of a UI image in unit space: positions are fractions of the drawn area (0..1, origin at its
// lower-left corner) and uvs fractions of the sprite rectangle, so one builder serves every rect and
// sprite. The renderer maps both afterwards.
class UIQuadBuilder {
public:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
    };
    // A sub-rectangle x, y, width, height of the unit square.
    using Area = glm::vec4;
    static constexpr int kMaxTiles = 1024;

    // The whole area as two triangles.
    static void Simple(std::vector<Vertex>& out, const Area& area = {0, 0, 1, 1});
    // The part of the area shown for a fill (amount 0..1) along a method from an origin (Image's
    // numbering), clockwise or not; nothing at 0.
    static void Filled(std::vector<Vertex>& out, Image::FillMethod method, int origin, float amount,
                       bool clockwise, const Area& area = {0, 0, 1, 1});
    // Nine slices over a rect of rectSize (canvas units): corners of border size (left, bottom, right,
    // top, canvas units) showing the sprite's corners (uvBorder, the same sides as fractions of the
    // sprite), edges stretched along their side and the centre both ways, left out without fillCenter.
    // When the borders do not fit the rect they all shrink by one factor, so round corners stay round.
    // Empty slices are left out: a zero border gives the whole area as one quad.
    static void Sliced(std::vector<Vertex>& out, const glm::vec2& rectSize, const glm::vec4& border,
                       const glm::vec4& uvBorder, bool fillCenter = true);
    // The sprite repeated at tileSize (canvas units) over a rect of rectSize from its lower-left corner, the
    // last row and column cut; stretched once when that would take more than kMaxTiles tiles.
    static void Tiled(std::vector<Vertex>& out, const glm::vec2& rectSize, const glm::vec2& tileSize);
    // The largest area of the sprite's aspect ratio centred in the rect.
    static Area PreserveAspect(const glm::vec2& rectSize, const glm::vec2& spriteSize);

    // Total area of a triangle list in unit space.
    static float CoveredArea(const std::vector<Vertex>& triangles);

private:
    static void Radial(std::vector<Vertex>& out, const glm::vec2& centre, float startDegrees,
                       float sweepDegrees, const Area& area);
};

}  // namespace Engine
