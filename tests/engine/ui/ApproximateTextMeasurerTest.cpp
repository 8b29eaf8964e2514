/*
 * Checks estimated text sizes, first from the measurer alone and then through a Text component
 * that asks the current measurer for its preferred size.
 */
#include "engine/ui/ApproximateTextMeasurer.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

TEST(ApproximateTextMeasurerTest, WidthsFollowTheScriptAndLinesWrapAtSpacesOrBetweenIdeographs) {
    ApproximateTextMeasurer m;
    TextStyle s;
    s.fontSize = 20;
    struct Case {
        const char* text;
        float wrap;
        glm::vec2 size;
    } cases[] = {
        {"", 0, {0, 0}},
        {"你好", 0, {40, 24}},
        {"ab", 0, {22, 24}},
        {"a b", 0, {28, 24}},
        {"hello world", 60, {55, 48}},  // breaks at the space
        {"hello world", 0, {116, 24}},
        {"一二三四五六", 65, {60, 48}},  // three ideographs a line
        {"abcdefghij", 50, {44, 72}},    // one long word is split: 4 + 4 + 2 letters
        {"上\n下", 0, {20, 48}},
        {"歌曲 Song", 0, {40 + 6 + 44, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        glm::vec2 size = m.Measure(c.text, s, c.wrap);
        EXPECT_NEAR(size.x, c.size.x, 1e-3);
        EXPECT_NEAR(size.y, c.size.y, 1e-3);
    }
    s.bold = true;
    // Bold adds 5 percent to the width: 40 becomes 42.
    EXPECT_NEAR(m.Measure("你好", s, 0).x, 42, 1e-3);
}

class TextPreferredSizeTest : public UITest::CanvasFixture {};

TEST_F(TextPreferredSizeTest, PreferredHeightWrapsToTheRectWidthAndTheMeasurerCanBeReplaced) {
    GameObject* g = Node("Txt", nullptr, {0, 0}, {65, 100});
    auto* text = g->AddComponent<Text>();
    text->setFontSize(20);
    text->setText("一二三四五六");
    // The width ignores the rect: six ideographs are 120. The height wraps them at 65, three to a
    // line, giving two lines.
    EXPECT_NEAR(text->preferredWidth(), 120, 1e-3);
    EXPECT_NEAR(text->preferredHeight(), 48, 1e-3);
    text->setHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_NEAR(text->preferredHeight(), 24, 1e-3);

    struct Fixed : TextMeasurer {
        glm::vec2 Measure(std::string_view, const TextStyle&, float) const override { return {7, 9}; }
        float LineHeight(const TextStyle&) const override { return 9; }
    };
    TextMeasurer::SetCurrent(std::make_shared<Fixed>());
    EXPECT_FLOAT_EQ(text->preferredWidth(), 7);
    // The measurer is shared, so it is put back here; null brings the default back.
    TextMeasurer::SetCurrent(nullptr);
    EXPECT_NEAR(text->preferredWidth(), 120, 1e-3);

    text->setText("ok\xFF");  // not UTF-8: the bad byte is dropped
    EXPECT_EQ(text->text(), "ok");
}

}  // namespace
