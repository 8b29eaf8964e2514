/*
 * Checks the rasterised coverage masks against areas worked out by geometry. A Path or a list of
 * points goes through Mask::Fill or Mask::Stroke on a small canvas, and the result is read back
 * through Area() for totals and At() for single pixels. The tests share only the canvas size, so
 * they can run in any order. Tolerances are tight for straight edges and looser for curves and
 * strokes.
 */
#include "Mask.h"

#include <gtest/gtest.h>

#include <cmath>

namespace IconGen {
namespace {

constexpr int kW = 64, kH = 48;

struct AreaCase {
    const char* name;
    Path path;
    double expected;
    double tolerance;
};

TEST(MaskTest, FillCoversTheExactArea) {
    // Expected values come from plain geometry. The triangle is half the cross product of its
    // edges (40, 4) and (7, 35), so 686; the two overlapping squares give 400 + 400 - 100 = 700.
    const AreaCase cases[] = {
        {"fractional rectangle",
         Path().AddPolygon({{3.25f, 2.5f}, {20.75f, 2.5f}, {20.75f, 11.0f}, {3.25f, 11.0f}}), 17.5 * 8.5,
         1e-3},
        {"triangle", Path().AddPolygon({{5, 5}, {45, 9}, {12, 40}}), 0.5 * std::fabs(40.0 * 35.0 - 4.0 * 7.0),
         1e-2},
        {"circle", Path().AddCircle({30, 24}, 15), M_PI * 225.0, 0.003 * M_PI * 225.0},
        {"ring cut by its hole", Path().AddRing({30, 24}, 18, 10), M_PI * (324.0 - 100.0),
         0.004 * M_PI * 224.0},
        {"reversed outline counts the same", Path().AddPolygon({{10, 30}, {40, 30}, {40, 10}, {10, 10}}),
         600.0, 1e-3},
        {"overlapping outlines are a union",
         Path()
             .AddPolygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}})
             .AddPolygon({{10, 10}, {30, 10}, {30, 30}, {10, 30}}),
         700.0, 1e-3},
        {"clipped at the left and right edges",
         Path().AddPolygon({{-10, 4}, {kW + 10.0f, 4}, {kW + 10.0f, 14}, {-10, 14}}), kW * 10.0, 1e-3},
        {"clipped at the top and bottom",
         Path().AddPolygon({{4, -20}, {14, -20}, {14, kH + 20.0f}, {4, kH + 20.0f}}), 10.0 * kH, 1e-3},
        {"entirely outside", Path().AddPolygon({{-30, -30}, {-5, -30}, {-5, -5}}), 0.0, 1e-6},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Mask m = Mask::Fill(c.path, kW, kH);
        EXPECT_NEAR(m.Area(), c.expected, c.tolerance);
        // A correct total could still hide pixels above 1 offset by others below 0, so each
        // pixel's range is checked too. ASSERT stops at the first bad pixel instead of reporting
        // up to 3072 of them.
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                ASSERT_GE(m.At(x, y), 0.0f);
                ASSERT_LE(m.At(x, y), 1.0f);
            }
        }
    }
}

TEST(MaskTest, EdgePixelsHoldTheirShareOfTheArea) {
    // The rectangle spans x from 1.25 to 4.5: column 1 is covered from 1.25 to 2, hence 0.75, and
    // column 4 from 4 to 4.5, hence 0.5.
    const Mask m = Mask::Fill(Path().AddPolygon({{1.25f, 0}, {4.5f, 0}, {4.5f, 2}, {1.25f, 2}}), 8, 2);
    EXPECT_NEAR(m.At(0, 0), 0.0f, 1e-5f);
    EXPECT_NEAR(m.At(1, 0), 0.75f, 1e-5f);
    EXPECT_NEAR(m.At(2, 1), 1.0f, 1e-5f);
    EXPECT_NEAR(m.At(4, 1), 0.5f, 1e-5f);
    EXPECT_NEAR(m.At(5, 0), 0.0f, 1e-5f);
}

TEST(MaskTest, HolesAndCombinations) {
    Path withHole;
    withHole.AddPolygon({{4, 4}, {44, 4}, {44, 44}, {4, 44}});
    withHole.AddPolygon({{14, 14}, {34, 14}, {34, 34}, {14, 34}}, true);
    EXPECT_NEAR(Mask::Fill(withHole, kW, kH).Area(), 1600.0 - 400.0, 1e-2);

    const Mask a = Mask::Fill(Path().AddPolygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}}), kW, kH);
    const Mask b = Mask::Fill(Path().AddPolygon({{10, 0}, {30, 0}, {30, 20}, {10, 20}}), kW, kH);
    // Each combination works on a fresh copy of a, so the three results don't build on one
    // another. The squares of 400 share a strip of 10 x 20 = 200.
    EXPECT_NEAR(Mask(a).Union(b).Area(), 600.0, 1e-2);
    EXPECT_NEAR(Mask(a).Intersect(b).Area(), 200.0, 1e-2);
    EXPECT_NEAR(Mask(a).Subtract(b).Area(), 200.0, 1e-2);
    // Outside the intersection nothing is left, even where only one of them was.
    Mask both = Mask(a).Intersect(b);
    EXPECT_EQ(both.At(5, 5), 0.0f);
    EXPECT_EQ(both.At(25, 5), 0.0f);
}

TEST(MaskTest, StrokeIsRoundCapped) {
    const Mask m = Mask::Stroke({{10, 20}, {40, 20}}, 6.0f, false, kW, kH);
    // The width of 6 gives a 30 x 6 body, and the two half-disc caps of radius 3 add up to one
    // full disc.
    EXPECT_NEAR(m.Area(), 30.0 * 6.0 + M_PI * 9.0, 2.0);
    EXPECT_NEAR(m.At(25, 20), 1.0f, 1e-5f);
    EXPECT_EQ(m.At(25, 26), 0.0f);
    // A joint does not count twice.
    const Mask bent = Mask::Stroke({{10, 10}, {30, 10}, {30, 30}}, 4.0f, false, kW, kH);
    // Two legs of 20 plus one disc of radius 2 give about 172.6. Summing two separately capped
    // legs would give about 185, well outside the tolerance.
    EXPECT_NEAR(bent.Area(), 40.0 * 4.0 + M_PI * 4.0, 2.0);
}

TEST(MaskTest, BlurSpreadsCoverageWithoutLosingIt) {
    const Mask m = Mask::Fill(Path().AddCircle({32, 24}, 6), kW, kH);
    const Mask soft = m.Blurred(4.0f);
    // The disc's edge is 18 pixels from the nearest border, so hardly any blurred coverage can
    // fall off the canvas.
    EXPECT_NEAR(soft.Area(), m.Area(), m.Area() * 0.01);
    EXPECT_GT(soft.At(32, 33), 0.0f);  // beyond the edge
    EXPECT_LT(soft.At(32, 24), m.At(32, 24));
    EXPECT_LE(soft.x0(), m.x0());
    EXPECT_GE(soft.x1(), m.x1());
}

}  // namespace
}  // namespace IconGen
