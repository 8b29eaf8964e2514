/*
 * Checks how a colour palette is read from JSON and when it is refused. FromJson drops malformed
 * themes, and if too few remain it returns false with an error text and does not touch its target.
 * FromJsonOrDefault turns the same refusal into one logged error and the default palette.
 */
#include "BuildPaths.h"
#include "race/track/ColorPalette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/LogCapture.h"

using namespace TempoDrive;

namespace {

// Finds the asset relative to the fixture directory, two levels up. A file that cannot be opened
// gives an empty string, not an exception.
std::string ShippedPalette() {
    const auto path =
        std::filesystem::path(TEMPODRIVE_TEST_FIXTURES) / ".." / ".." / "assets" / "SO" / "ColorPalette.json";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ColorPaletteTest, TheShippedPaletteHasEightThemes) {
    ColorPalette palette;
    std::string error;
    ASSERT_TRUE(ColorPalette::FromJson(ShippedPalette(), palette, &error)) << error;
    ASSERT_EQ(palette.colorConfigs.size(), 8u);
    EXPECT_EQ(palette.colorConfigs[3].id, 3);
    EXPECT_FLOAT_EQ(palette.colorConfigs[3].sideRoadColor.g, 0.55f);
    EXPECT_FLOAT_EQ(palette.colorConfigs[3].bottomColor.a, 1.0f);
}

TEST(ColorPaletteTest, APaletteThatCannotAlternateFallsBackToTheDefaultWithAnError) {
    const char* one = R"({"colorConfigs":[{"id":4,"sideDownColor":{"r":1,"g":0,"b":0},
        "sideRoadColor":{"r":0,"g":1,"b":0,"a":0.5},"bottomColor":{"r":0,"g":0,"b":1,"a":1}}]})";
    // No entry is usable: the first has a text id, the second lacks colours and channels, and the
    // third is a number.
    const char* broken = R"({"colorConfigs":[{"id":"x"},{"id":1,"sideDownColor":{"r":1}}, 7]})";
    for (const char* text : {one, broken, "not json", "[]", R"({"colorConfigs":{}})"}) {
        // A new capture for each text, so the count of one holds per refusal and not for the whole
        // loop.
        TestSupport::LogCapture log;
        const ColorPalette palette = ColorPalette::FromJsonOrDefault(text);
        EXPECT_EQ(log.ErrorCount(), 1) << text;
        EXPECT_TRUE(log.Contains("使用默认调色板")) << text;
        EXPECT_EQ(palette.colorConfigs, ColorPalette::Default().colorConfigs) << text;
    }
    // A palette that is refused leaves the target untouched.
    ColorPalette kept = ColorPalette::Default();
    std::string error;
    EXPECT_FALSE(ColorPalette::FromJson(one, kept, &error));
    EXPECT_NE(error.find("不足"), std::string::npos);
    EXPECT_EQ(kept.colorConfigs, ColorPalette::Default().colorConfigs);
}

TEST(ColorPaletteTest, AMissingAlphaIsOpaqueAndBadEntriesAreSkipped) {
    const char* text = R"({"colorConfigs":[
        {"id":0,"sideDownColor":{"r":1,"g":0,"b":0},"sideRoadColor":{"r":0,"g":1,"b":0,"a":0.5},
         "bottomColor":{"r":0,"g":0,"b":1}},
        {"id":1,"sideDownColor":{"r":"red","g":0,"b":0},"sideRoadColor":{"r":0,"g":1,"b":0},
         "bottomColor":{"r":0,"g":0,"b":1}},
        {"id":2,"sideDownColor":{"r":0.2,"g":0.3,"b":0.4,"a":1},"sideRoadColor":{"r":0,"g":1,"b":0},
         "bottomColor":{"r":0,"g":0,"b":1}}]})";
    TestSupport::LogCapture log;
    ColorPalette palette;
    std::string error;
    ASSERT_TRUE(ColorPalette::FromJson(text, palette, &error)) << error;
    // Entry 1 is dropped for its text channel. The survivors close up but keep their ids, so index
    // 1 now holds id 2.
    ASSERT_EQ(palette.colorConfigs.size(), 2u);
    EXPECT_EQ(palette.colorConfigs[0].sideDownColor, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(palette.colorConfigs[0].sideRoadColor.a, 0.5f);
    EXPECT_EQ(palette.colorConfigs[1].id, 2);
    EXPECT_TRUE(log.Contains("调色板第1项格式错误"));
}

}  // namespace
