/*
 * Types into a text field through the event system and directly through the field, then checks its
 * text, caret, focus and notifications. Events sent through Events() for typing and keys take
 * effect in the next frame, whereas ProcessKey and ProcessTextInput act at once. The fixture logs
 * each value change and each end of editing, so the tests can check how often listeners were
 * called as well as the final text.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

class InputFieldTest : public UITest::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        GameObject* g = ImageNode("Search", nullptr, {0, 0}, {600, 100});
        label = Node("Text", g, {0, 0}, {580, 90})->AddComponent<Text>();
        placeholder = Node("Placeholder", g, {0, 0}, {580, 90})->AddComponent<Text>();
        field = g->AddComponent<InputField>();
        field->setTextComponent(label);
        field->setPlaceholder(placeholder);
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    // Texts passed to onValueChanged, oldest first; ended does the same for onEndEdit.
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingChineseRespectsTheLimitInCharactersAndBackspaceRemovesWholeCharacters) {
    field->setCharacterLimit(4);
    Events().TextInput("ignored while not focused");
    Frames(1);
    EXPECT_EQ(field->text(), "");

    ASSERT_TRUE(Events().Click(field->gameObject()));
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Events().wantsTextInput());
    Events().TextInput("你好世界啊");
    Frames(1);
    EXPECT_EQ(field->text(), "你好世界");
    // The caret counts characters, not bytes: these four characters take 12 bytes in UTF-8.
    EXPECT_EQ(field->caretPosition(), 4);
    EXPECT_EQ(label->text(), "你好世界");
    EXPECT_FALSE(placeholder->enabled());

    // Backspace leaves three characters with the caret at 3, two Lefts bring it to 1, and the
    // typed "a" goes in there and moves it to 2.
    Events().KeyDown(UIKey::Backspace);
    Events().KeyDown(UIKey::Left);
    Events().KeyDown(UIKey::Left);
    Events().TextInput("a");
    Frames(1);
    EXPECT_EQ(field->text(), "你a好世");
    EXPECT_EQ(field->caretPosition(), 2);
    // Right moves the caret from 2 to 3, so Backspace removes the third character and the caret
    // returns to 2.
    field->ProcessKey(UIKey::Right);
    field->ProcessKey(UIKey::Backspace);  // the character before the caret, not the last one
    EXPECT_EQ(field->text(), "你a世");
    EXPECT_EQ(field->caretPosition(), 2);

    // Bytes that are not UTF-8 and control characters are dropped; over the limit nothing is added.
    EXPECT_FALSE(field->ProcessTextInput("\xE4\xBD"));
    EXPECT_FALSE(field->ProcessTextInput("\x01"));
    EXPECT_EQ(field->text(), "你a世");
    // One entry per edit that changed the text. The first input gives a single entry, not one per
    // character, and caret moves and rejected input add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"你好世界", "你好世", "你a好世", "你a世"}));

    Events().KeyDown(UIKey::Enter);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"你a世"}));

    field->setText("");
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_EQ(changes.back(), "") << "clearing from code raises the change too";
}

TEST_F(InputFieldTest, FocusMovesAwayOnAPressElsewhereAndEscapeRestoresTheText) {
    field->setText("abc");
    ASSERT_TRUE(Events().Click(field->gameObject()));
    field->ProcessTextInput("d");
    EXPECT_EQ(field->text(), "abcd");
    // Escape brings back the text the field had when it gained focus, and onEndEdit receives that
    // restored text, not the typed "abcd".
    field->ProcessKey(UIKey::Escape);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));

    ASSERT_TRUE(Events().Click(field->gameObject()));
    field->ProcessTextInput("x");
    Events().ClickAt(Screen({0, 800}));  // empty space
    EXPECT_FALSE(field->isFocused());
    // Losing focus to a press elsewhere keeps what was typed, unlike Escape.
    EXPECT_EQ(ended.back(), "abcx");
}

TEST_F(InputFieldTest, ContentTypesFilterWhatCanBeTyped) {
    // Filtering works on single characters: unfit ones are dropped and the rest kept. "-12-3.5a"
    // loses its second minus, the dot and the letter and becomes "-1235"; "3.1.4x" keeps just its
    // first dot.
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* expected;
    } cases[] = {
        {InputField::ContentType::IntegerNumber, "-12-3.5a", "-1235"},
        {InputField::ContentType::DecimalNumber, "3.1.4x", "3.14"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
        {InputField::ContentType::Alphanumeric, "a b_1!", "ab1"},
        {InputField::ContentType::EmailAddress, "me@x@y.z", "me@xy.z"},
        {InputField::ContentType::Standard, "任意 text!", "任意 text!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->setContentType(c.type);
        // Emptied for each row, so the result holds nothing typed under the previous content type.
        field->setText("");
        field->ActivateInputField();
        field->ProcessTextInput(c.typed);
        EXPECT_EQ(field->text(), c.expected);
        field->DeactivateInputField();
    }
    field->setContentType(InputField::ContentType::Password);
    field->setText("秘密1");
    // One asterisk per character: three characters give three, although they take 7 bytes.
    EXPECT_EQ(label->text(), "***");
}

}  // namespace
