/*
 * Checks line breaking and text measurement with a real font, and that the measured sizes agree
 * with what TtfTextRenderer draws. Measurer and renderer share one font library, so both work from
 * the same glyphs. Expected widths mostly come from the measurer itself, since they depend on the
 * installed font.
 */
#include "engine/ui/ttf/TtfTextMeasurer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ttf/TtfFontLibrary.h"
#include "engine/ui/ttf/TtfTextRenderer.h"

using namespace Engine;

namespace {

class TtfTextMeasurerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto lib = TtfFontLibrary::Open(&error);
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the tests can use
        // fonts and measurer without checking for null.
        if (!lib)
            GTEST_SKIP() << error;
        fonts = std::move(lib);
        measurer = std::make_shared<TtfTextMeasurer>(fonts);
        style.fontSize = 20;
    }
    // Cuts the text by the half-open byte range of each laid out line, so a space or newline
    // dropped at a break appears in no line. A wrap of 0 means that only newlines break.
    std::vector<std::string> Lines(const std::string& text, float wrap) {
        std::vector<std::string> out;
        for (const auto& l : measurer->Lay(text, style, wrap).lines)
            out.push_back(text.substr(l.begin, l.end - l.begin));
        return out;
    }

    std::shared_ptr<TtfFontLibrary> fonts;
    std::shared_ptr<TtfTextMeasurer> measurer;
    TextStyle style;
};

TEST_F(TtfTextMeasurerTest, WrapsChineseAnywhereAndLatinAtSpaces) {
    // Room for three and a half glyphs holds three whole ones, so eight characters break into 3, 3
    // and 2.
    const float glyph = measurer->Width("一", style);
    ASSERT_GT(glyph, 10.0f);
    EXPECT_EQ(Lines("一二三四五六七八", glyph * 3.5f),
              (std::vector<std::string>{"一二三", "四五六", "七八"}));
    // The extra 1 is slack for rounding; it is far too little for another word.
    const float alphaBeta = measurer->Width("alpha beta", style);
    EXPECT_EQ(Lines("alpha beta gamma", alphaBeta + 1.0f), (std::vector<std::string>{"alpha beta", "gamma"}))
        << "the space at the break is dropped";
    EXPECT_EQ(Lines("开始 Start 游戏", measurer->Width("开始 Start", style) + 1.0f),
              (std::vector<std::string>{"开始 Start", "游戏"}));
    EXPECT_EQ(Lines("a\n\nb", 0.0f), (std::vector<std::string>{"a", "", "b"}));

    const std::string word = "abcdefghijklmnopqrstuvwxyz";
    const auto parts = Lines(word, 100.0f);
    ASSERT_GT(parts.size(), 1u) << "a word wider than the line is split";
    std::string joined;
    for (const auto& p : parts) {
        EXPECT_LE(measurer->Width(p, style), 100.0f) << p;
        joined += p;
    }
    // Splitting inside a word must neither lose nor repeat a character.
    EXPECT_EQ(joined, word);
}

TEST_F(TtfTextMeasurerTest, SizesComeFromTheFontAndTheLineCount) {
    // Empty text has no height either, not that of one line.
    EXPECT_EQ(measurer->Measure("", style, 0.0f), glm::vec2(0.0f));
    const float line = measurer->LineHeight(style);
    EXPECT_GT(line, style.fontSize * 1.0f) << "the CJK face's line is taller than its em";
    EXPECT_EQ(measurer->Measure("Hello", style, 0.0f).y, line);
    EXPECT_EQ(measurer->Measure("a\nb\nc", style, 0.0f).y, 3.0f * line);
    EXPECT_GT(measurer->Measure("Hello", style, 0.0f).x, measurer->Measure("Hell", style, 0.0f).x);
    TextStyle spaced = style;
    spaced.lineSpacing = 2.0f;
    EXPECT_FLOAT_EQ(measurer->LineHeight(spaced), 2.0f * line);
    TextStyle big = style;
    big.fontSize = 40;
    const float w20 = measurer->Measure("节奏赛车 Racing", style, 0.0f).x;
    const float w40 = measurer->Measure("节奏赛车 Racing", big, 0.0f).x;
    // Glyph widths need not scale exactly with the font size, so the ratio gets a small tolerance.
    EXPECT_NEAR(w40 / w20, 2.0f, 0.08f);
    TextStyle bold = style;
    bold.bold = true;
    EXPECT_GT(measurer->Measure("Racing", bold, 0.0f).x, measurer->Measure("Racing", style, 0.0f).x);
}

TEST_F(TtfTextMeasurerTest, MeasuredWidthIsTheDrawnWidth) {
    TtfTextRenderer renderer(fonts, measurer);
    for (const char* text : {"Hello 世界", "节奏赛车", "TempoDrive Racing 2026"}) {
        // At one pixel per unit, the drawn pixel size can be compared directly with the measured
        // units.
        const auto& drawn = renderer.Render(text, style, 0.0f, TextAnchor::UpperLeft, 1.0f, 100);
        EXPECT_NEAR(static_cast<float>(drawn.pixelSize.x), measurer->Measure(text, style, 0.0f).x, 2.0f)
            << text;
        EXPECT_NEAR(static_cast<float>(drawn.pixelSize.y), measurer->LineHeight(style), 1.0f) << text;
    }
}

TEST_F(TtfTextMeasurerTest, SimplifiedAndTraditionalFacesDrawDifferentGlyphs) {
    TtfTextRenderer renderer(fonts, measurer);
    TextStyle sc = style, tc = style;
    sc.font = "zh-Hans";
    tc.font = "zh-Hant";
    sc.fontSize = tc.fontSize = 48;
    // The same code point, drawn in each region's form.
    const auto& a = renderer.Render("骨", sc, 0.0f, TextAnchor::UpperLeft, 1.0f, 1);
    const auto& b = renderer.Render("骨", tc, 0.0f, TextAnchor::UpperLeft, 1.0f, 1);
    ASSERT_TRUE(a.texture && b.texture);
    // With equal sizes established first, a difference in the pixels means a different shape.
    ASSERT_EQ(a.texture->pixels().size(), b.texture->pixels().size());
    EXPECT_NE(a.texture->pixels(), b.texture->pixels());
}

}  // namespace
