/*
 * Checks the images TtfTextRenderer makes from text: pixel format, line placement, scale, caret
 * positions and the lifetime of cached images. The fixture creates a new renderer for each test,
 * so cache counts start at zero, and a measurer on the same fonts supplies expected widths. Render
 * returns references into the cache, which drops an image after enough EndFrame calls without use.
 */
#include "engine/ui/ttf/TtfTextRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ttf/TtfFontLibrary.h"
#include "engine/ui/ttf/TtfTextMeasurer.h"

using namespace Engine;

namespace {

class TtfTextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto lib = TtfFontLibrary::Open(&error);
        if (!lib)
            GTEST_SKIP() << error;
        fonts = std::move(lib);
        measurer = std::make_shared<TtfTextMeasurer>(fonts);
        renderer = std::make_unique<TtfTextRenderer>(fonts, measurer);
        style.fontSize = 24;
    }
    std::shared_ptr<TtfFontLibrary> fonts;
    std::shared_ptr<TtfTextMeasurer> measurer;
    std::unique_ptr<TtfTextRenderer> renderer;
    TextStyle style;
};

TEST_F(TtfTextRendererTest, GlyphsAreWhiteWithTheirCoverageInAlpha) {
    // After the style come the wrap width (0 for none), the alignment, the pixels per unit and the
    // line limit.
    const auto& r = renderer->Render("节奏 Go", style, 0.0f, TextAnchor::UpperLeft, 1.0f, 10);
    ASSERT_TRUE(r.texture);
    size_t inked = 0;
    const auto& px = r.texture->pixels();
    // Four bytes per pixel, with colour white even where alpha is 0. A pixel counts as inked when
    // its alpha is above 128, about half covered.
    for (size_t i = 0; i < px.size(); i += 4) {
        ASSERT_EQ(px[i], 255);
        ASSERT_EQ(px[i + 1], 255);
        ASSERT_EQ(px[i + 2], 255);
        inked += px[i + 3] > 128 ? 1 : 0;
    }
    const size_t all = px.size() / 4;
    // Loose bounds that rule out both an empty image and a solid block.
    EXPECT_GT(inked, all / 20);
    EXPECT_LT(inked, all / 2);
}

TEST_F(TtfTextRendererTest, LinesAreAlignedInTheBlockAndCutToTheLineLimit) {
    const std::string text = "wide line here\nx";
    const auto& left = renderer->Render(text, style, 0.0f, TextAnchor::MiddleLeft, 1.0f, 10);
    const auto& centre = renderer->Render(text, style, 0.0f, TextAnchor::MiddleCenter, 1.0f, 10);
    const auto& right = renderer->Render(text, style, 0.0f, TextAnchor::LowerRight, 1.0f, 10);
    ASSERT_EQ(left.lineCount, 2u);
    const float narrow = measurer->Width("x", style);
    EXPECT_EQ(left.lineX[1], 0.0f);
    // The short second line has the block's width minus its own to spare: half of that goes to its
    // left when centred, all of it when right aligned.
    EXPECT_NEAR(centre.lineX[1], (centre.pixelSize.x - narrow) / 2.0f, 2.0f);
    EXPECT_NEAR(right.lineX[1], right.pixelSize.x - narrow, 2.0f);
    const auto& one = renderer->Render(text, style, 0.0f, TextAnchor::MiddleLeft, 1.0f, 1);
    EXPECT_EQ(one.lineCount, 1u);
    EXPECT_LT(one.pixelSize.y, left.pixelSize.y);

    // Twice the pixels per unit: twice the glyph size, for sharp text on a bigger screen.
    const auto& big = renderer->Render("Go", style, 0.0f, TextAnchor::UpperLeft, 2.0f, 1);
    const auto& small = renderer->Render("Go", style, 0.0f, TextAnchor::UpperLeft, 1.0f, 1);
    EXPECT_EQ(big.pixelFontSize, 2 * small.pixelFontSize);
    EXPECT_NEAR(static_cast<float>(big.pixelSize.x) / small.pixelSize.x, 2.0f, 0.15f);
}

TEST_F(TtfTextRendererTest, CaretPositionsFollowTheGlyphs) {
    const std::string text = "ab cd";
    const auto& r = renderer->Render(text, style, 0.0f, TextAnchor::UpperLeft, 1.0f, 10);
    float last = -1.0f;
    // Five characters have six caret positions, the last one after the final glyph. Starting from
    // -1 lets the first caret stand at 0.
    for (size_t i = 0; i <= 5; ++i) {
        const float x = renderer->CaretX(r, text, style, 0.0f, 0, i);
        EXPECT_GT(x, last) << i;
        last = x;
    }
    EXPECT_NEAR(last, static_cast<float>(r.pixelSize.x), 2.0f);
}

TEST_F(TtfTextRendererTest, ImagesAreReusedAndDroppedWhenUnused) {
    const auto* first = &renderer->Render("cached", style, 0.0f, TextAnchor::UpperLeft, 1.0f, 10);
    EXPECT_EQ(&renderer->Render("cached", style, 0.0f, TextAnchor::UpperLeft, 1.0f, 10), first);
    EXPECT_EQ(renderer->cachedImages(), 1u);
    // An image is kept through kKeepFrames unused frames and dropped by the next EndFrame, after
    // which the pointer held in first must not be used.
    for (uint64_t i = 0; i < TtfTextRenderer::kKeepFrames; ++i)
        renderer->EndFrame();
    EXPECT_EQ(renderer->cachedImages(), 1u);
    renderer->EndFrame();
    EXPECT_EQ(renderer->cachedImages(), 0u);
    EXPECT_FALSE(renderer->Render("", style, 0.0f, TextAnchor::UpperLeft, 1.0f, 10).texture);
}

}  // namespace
