/*
 * Checks that hex colours of three, four, six or eight digits and a colour name become channel
 * values from 0 to 1, and that text of another form gives opaque white instead of an error.
 */
#include "framework/extensions/ColorUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using NimbusFramework::ColorUtil;

namespace {

TEST(ColorUtilTest, HtmlColoursParseAndAnythingElseIsWhite) {
    struct Case {
        std::string text;
        glm::vec4 color;
    };
    // Short forms double each digit, so A becomes AA, 170 of 255. The last pair is alpha: 80 is
    // 128 of 255, about 0.502.
    const std::vector<Case> cases = {
        {"#00FF00", {0, 1, 0, 1}},
        {"#ff000080", {1, 0, 0, 128.0f / 255}},
        {"#F0A", {1, 0, 170.0f / 255, 1}},
        {"#0000", {0, 0, 0, 0}},
        {"Blue", {0, 0, 1, 1}},
        {"", {1, 1, 1, 1}},
        {"#12345", {1, 1, 1, 1}},
        {"#GG0000", {1, 1, 1, 1}},
        {"00FF00", {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const glm::vec4 got = ColorUtil::ParseHtmlString(c.text);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.color[i], 1e-6) << c.text << " channel " << i;
    }
}

}  // namespace
