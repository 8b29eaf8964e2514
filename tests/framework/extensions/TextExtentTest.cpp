/*
 * Checks the text a label receives for floats, an integer, enum values and a string.
 */
#include "framework/extensions/TextExtent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/events/EventName.h"
#include "tests/support/GameFixture.h"

using NimbusFramework::TextExtent;

namespace {

// No name function is declared for this enum, so its value is shown as the number 3.
enum class Unnamed { A = 3 };

class TextExtentTest : public TestSupport::GameFixture {};

TEST_F(TextExtentTest, ValuesAreShownInTheirTextForm) {
    auto* label = Engine::GameObject::CreateUI("Label")->AddComponent<Engine::Text>();
    TextExtent::SetText(label, 1.5f);
    EXPECT_EQ(label->text(), "1.5");
    TextExtent::SetText(label, 3.0f);
    EXPECT_EQ(label->text(), "3");
    // 0.1f has no exact binary form; the short text is expected, not digits such as 0.100000001.
    TextExtent::SetText(label, 0.1f);
    EXPECT_EQ(label->text(), "0.1");
    TextExtent::SetText(label, -42);
    EXPECT_EQ(label->text(), "-42");
    TextExtent::SetText(label, TempoDrive::EventName::SelectTyreSkin);
    EXPECT_EQ(label->text(), "SelectTyreSkin");
    TextExtent::SetText(label, Unnamed::A);
    EXPECT_EQ(label->text(), "3");
    TextExtent::SetText(label, "金币");
    EXPECT_EQ(label->text(), "金币");
    TextExtent::SetText(nullptr, 1);  // ignored
}

}  // namespace
