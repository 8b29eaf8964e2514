#include "engine/render/gl/UIQuadBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

using FM = Image::FillMethod;

glm::vec2 Centroid(const std::vector<UIQuadBuilder::Vertex>& t) {
    glm::vec2 sum(0.0f);
    float area = 0.0f;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        glm::vec2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
        float w = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        sum += (a + b + c) / 3.0f * w;
        area += w;
    }
    return area > 0 ? sum / area : glm::vec2(-1.0f);
}

bool Inside(const UIQuadBuilder::Vertex& v, const UIQuadBuilder::Area& a) {
    const float e = 1e-4f;
    return v.position.x >= a.x - e && v.position.y >= a.y - e && v.position.x <= a.x + a.z + e &&
           v.position.y <= a.y + a.w + e;
}

TEST(UIQuadBuilderTest, FilledAreaFollowsTheAmountForEveryMethod) {
    // Amounts where a radial sector of the square covers exactly that share of it.
    for (FM method : {FM::Horizontal, FM::Vertical, FM::Radial90, FM::Radial180, FM::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false})
                for (float amount : {0.0f, 0.5f, 1.0f}) {
                    std::vector<UIQuadBuilder::Vertex> tris;
                    UIQuadBuilder::Filled(tris, method, origin, amount, clockwise);
                    EXPECT_NEAR(UIQuadBuilder::CoveredArea(tris), amount, 1e-4f)
                        << "method " << static_cast<int>(method) << " origin " << origin << " cw "
                        << clockwise << " amount " << amount;
                    for (const auto& v : tris) {
                        EXPECT_TRUE(Inside(v, {0, 0, 1, 1}));
                        EXPECT_NEAR(v.uv.x, v.position.x, 1e-5f) << "uv follows the shown part of the sprite";
                        EXPECT_NEAR(v.uv.y, v.position.y, 1e-5f);
                    }
                }
    std::vector<UIQuadBuilder::Vertex> quarter;
    UIQuadBuilder::Filled(quarter, FM::Radial360, 0, 0.25f, true);
    EXPECT_NEAR(UIQuadBuilder::CoveredArea(quarter), 0.25f, 1e-4f);
}

TEST(UIQuadBuilderTest, FillsStartAtTheirOriginAndTurnTheRightWay) {
    struct Case {
        FM method;
        int origin;
        bool clockwise;
        float amount;
        glm::vec2 centroidNear;  // which part of the square is shown
    };
    const Case cases[] = {
        {FM::Horizontal, 0, true, 0.5f, {0.25f, 0.5f}},  // from the left
        {FM::Horizontal, 1, true, 0.5f, {0.75f, 0.5f}},  // from the right
        {FM::Vertical, 0, true, 0.5f, {0.5f, 0.25f}},    // from the bottom
        {FM::Vertical, 1, true, 0.5f, {0.5f, 0.75f}},    // from the top
        // A quarter turn from the bottom, clockwise on screen (y up): the lower-left quadrant.
        {FM::Radial360, 0, true, 0.25f, {0.3f, 0.3f}},
        {FM::Radial360, 0, false, 0.25f, {0.7f, 0.3f}},
        {FM::Radial360, 2, true, 0.25f, {0.7f, 0.7f}},  // from the top, clockwise: upper right
        {FM::Radial360, 1, true, 0.5f, {0.5f, 0.75f}},  // from the left, half way: the top half
        // Radial180 around the bottom edge's middle, clockwise: from the left, so half is the left half.
        {FM::Radial180, 0, true, 0.5f, {0.25f, 0.5f}},
        {FM::Radial180, 0, false, 0.5f, {0.75f, 0.5f}},
        // Radial90 around the lower-left corner, clockwise: from the top edge down towards the right.
        {FM::Radial90, 0, true, 0.5f, {0.33f, 0.66f}},
        {FM::Radial90, 0, false, 0.5f, {0.66f, 0.33f}},
        {FM::Radial90, 2, true, 0.5f, {0.66f, 0.33f}},  // around the upper-right corner, from the bottom edge
    };
    for (const Case& c : cases) {
        std::vector<UIQuadBuilder::Vertex> tris;
        UIQuadBuilder::Filled(tris, c.method, c.origin, c.amount, c.clockwise);
        const glm::vec2 centroid = Centroid(tris);
        EXPECT_LT(glm::distance(centroid, c.centroidNear), 0.12f)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin << " cw " << c.clockwise
            << ": centroid " << centroid.x << "," << centroid.y;
    }
}

TEST(UIQuadBuilderTest, FilledImagesStayInsideTheirPreservedArea) {
    const UIQuadBuilder::Area area = UIQuadBuilder::PreserveAspect({200, 100}, {50, 50});
    EXPECT_NEAR(area.x, 0.25f, 1e-6f);
    EXPECT_NEAR(area.z, 0.5f, 1e-6f);
    EXPECT_NEAR(area.w, 1.0f, 1e-6f);
    const UIQuadBuilder::Area tall = UIQuadBuilder::PreserveAspect({100, 100}, {50, 100});
    EXPECT_NEAR(tall.x, 0.25f, 1e-6f);
    EXPECT_NEAR(tall.z, 0.5f, 1e-6f);
    std::vector<UIQuadBuilder::Vertex> tris;
    UIQuadBuilder::Filled(tris, FM::Radial360, 3, 0.6f, false, area);
    ASSERT_FALSE(tris.empty());
    for (const auto& v : tris)
        EXPECT_TRUE(Inside(v, area));
    std::vector<UIQuadBuilder::Vertex> unit;
    UIQuadBuilder::Filled(unit, FM::Radial360, 3, 0.6f, false);
    EXPECT_NEAR(UIQuadBuilder::CoveredArea(tris), area.z * area.w * UIQuadBuilder::CoveredArea(unit), 1e-4f);
}

TEST(UIQuadBuilderTest, TiledRepeatsTheSpriteAndCutsTheLastTiles) {
    std::vector<UIQuadBuilder::Vertex> tris;
    UIQuadBuilder::Tiled(tris, {250, 100}, {100, 100});
    ASSERT_EQ(tris.size(), 3u * 6u) << "two whole tiles and a half one";
    EXPECT_NEAR(UIQuadBuilder::CoveredArea(tris), 1.0f, 1e-5f);
    float maxU = 0.0f;
    for (size_t i = 12; i < 18; ++i)
        maxU = std::max(maxU, tris[i].uv.x);
    EXPECT_NEAR(maxU, 0.5f, 1e-5f) << "the cut tile shows half the sprite";

    tris.clear();
    UIQuadBuilder::Tiled(tris, {10000, 10000}, {1, 1});
    EXPECT_EQ(tris.size(), 6u) << "too many tiles: stretched once";
}

TEST(UIQuadBuilderTest, SlicedKeepsCornersFixedAndShrinksThemUniformlyInASmallRect) {
    // Each border shows a quarter of the sprite.
    struct Case {
        glm::vec2 rect;
        glm::vec4 border;  // left, bottom, right, top, canvas units
        bool fillCenter;
        glm::vec4 cut;  // where the slice lines fall, from the same sides
        size_t quads;
        float area;  // share of the rect covered
    };
    const Case cases[] = {
        {{200, 100}, glm::vec4(20), true, glm::vec4(20), 9, 1.0f},
        {{40, 40}, glm::vec4(20), true, glm::vec4(20), 4, 1.0f},   // exactly the corners: no edges
        {{30, 100}, glm::vec4(20), true, glm::vec4(15), 6, 1.0f},  // too narrow: every side at 3/4
        {{200, 10}, glm::vec4(20), true, glm::vec4(5), 6, 1.0f},   // too low: at 1/4, corners stay round
        {{200, 100}, glm::vec4(20), false, glm::vec4(20), 8, 1.0f - 160.0f * 60.0f / 20000.0f},  // a frame
        {{200, 100}, {10, 0, 30, 0}, true, {10, 0, 30, 0}, 3, 1.0f},  // left and right only
        {{200, 100}, glm::vec4(0), true, glm::vec4(0), 1, 1.0f},      // no border: one quad
    };
    // The sprite coordinate a vertex at `at` (canvas units along a rect of `size`) may sample.
    auto allowed = [](float at, float size, float lowCut, float highCut, float uv) {
        const float e = 1e-3f;
        return (std::abs(at) < e && uv == 0.0f) || (std::abs(at - size) < e && uv == 1.0f) ||
               (lowCut > 0 && std::abs(at - lowCut) < e && std::abs(uv - 0.25f) < 1e-5f) ||
               (highCut > 0 && std::abs(at - (size - highCut)) < e && std::abs(uv - 0.75f) < 1e-5f);
    };
    for (const Case& c : cases) {
        std::vector<UIQuadBuilder::Vertex> tris;
        const glm::vec4 uvBorder = glm::vec4(glm::greaterThan(c.border, glm::vec4(0))) * 0.25f;
        UIQuadBuilder::Sliced(tris, c.rect, c.border, uvBorder, c.fillCenter);
        const std::string label = std::to_string(c.rect.x) + "x" + std::to_string(c.rect.y);
        EXPECT_EQ(tris.size(), c.quads * 6) << label;
        EXPECT_NEAR(UIQuadBuilder::CoveredArea(tris), c.area, 1e-5f) << label;
        // Every vertex sits on a slice line and samples the sprite's matching line.
        for (const auto& v : tris) {
            const glm::vec2 units = v.position * c.rect;
            EXPECT_TRUE(allowed(units.x, c.rect.x, c.cut.x, c.cut.z, v.uv.x))
                << label << ": x " << units.x << " samples u " << v.uv.x;
            EXPECT_TRUE(allowed(units.y, c.rect.y, c.cut.y, c.cut.w, v.uv.y))
                << label << ": y " << units.y << " samples v " << v.uv.y;
        }
    }
    std::vector<UIQuadBuilder::Vertex> none;
    UIQuadBuilder::Sliced(none, {0, 50}, glm::vec4(20), glm::vec4(0.25f));
    EXPECT_TRUE(none.empty()) << "an empty rect draws nothing";
}

}  // namespace
