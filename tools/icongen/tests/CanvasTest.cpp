/*
 * Checks the canvas on tiny images whose pixels can be worked out by hand. Shapes follow whole
 * pixel edges, so expected values come from blending, conversion and averaging, not from edge
 * smoothing.
 */
#include "Canvas.h"

#include <gtest/gtest.h>

namespace IconGen {
namespace {

// Covers the top left 2 x 2 pixels, so on a canvas 4 wide the right half stays empty for
// comparison.
Mask Square(int w, int h) {
    return Mask::Fill(Path().AddPolygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), w, h);
}

TEST(CanvasTest, CompositingKeepsStraightColours) {
    Canvas c(4, 2);
    const Mask m = Square(4, 2);
    c.Fill(m, Color::Hex(0xFF0000), Blend::Normal, 0.5f);
    c.Fill(m, Color::Hex(0x0000FF), Blend::Normal, 0.5f);
    // Half blue over half red: alpha 0.75, colour one third red, two thirds blue.
    const Color p = c.PixelAt(0, 0);
    EXPECT_NEAR(p.a, 0.75f, 1e-5f);
    EXPECT_NEAR(p.r, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(p.b, 2.0f / 3.0f, 1e-5f);
    EXPECT_EQ(c.PixelAt(3, 1).a, 0.0f);

    const std::vector<uint8_t> rgba = c.ToRgba8();
    ASSERT_EQ(rgba.size(), 4u * 2u * 4u);
    // One third of 255 is 85, two thirds are 170, and 0.75 gives 191.25, stored as 191.
    EXPECT_EQ(rgba[0], 85);
    EXPECT_EQ(rgba[2], 170);
    EXPECT_EQ(rgba[3], 191);
    EXPECT_EQ(rgba[3 * 4 + 3], 0);
}

TEST(CanvasTest, AddedLightSaturatesAndEraseClears) {
    Canvas c(4, 2);
    const Mask m = Square(4, 2);
    c.Fill(m, Color::Hex(0x808080));
    // Grey 128 plus white would pass 255, so the sum has to stop there instead of wrapping.
    c.Fill(m, Color::Hex(0xFFFFFF), Blend::Add);
    const std::vector<uint8_t> rgba = c.ToRgba8();
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[3], 255);
    c.Fill(m, Color{}, Blend::Erase);
    EXPECT_EQ(c.PixelAt(1, 1).a, 0.0f);
}

TEST(CanvasTest, DownscaleAveragesBlocks) {
    Canvas c(4, 4);
    c.Fill(Mask::Fill(Path().AddPolygon({{0, 0}, {1, 0}, {1, 2}, {0, 2}}), 4, 4), Color::Hex(0xFFFFFF));
    const Canvas half = c.Downscaled(2);
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 2);
    // Two of the block's four pixels are white, so alpha halves. The colour must stay at full
    // white: empty pixels carry no weight in it.
    EXPECT_NEAR(half.PixelAt(0, 0).a, 0.5f, 1e-5f);
    EXPECT_NEAR(half.PixelAt(0, 0).r, 1.0f, 1e-5f);
    EXPECT_EQ(half.PixelAt(1, 1).a, 0.0f);
}

}  // namespace
}  // namespace IconGen
