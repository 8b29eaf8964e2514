/*
 * Checks how InputScript::Parse turns a JSON script into a list of actions, each made of a trigger
 * that says when and a deed that says what. Two tests read valid scripts and compare the fields of
 * each action; a table of wrong scripts checks the messages, and a last test covers loading from a
 * path. Parse and Load return an empty text on success and otherwise a message that says what is
 * wrong. Actions keep the order of the script, so a[0] is its first one.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

using namespace TempoDrive;

namespace {

// The six actions cover the state, view, time and crash triggers; which one applies follows from
// the member present, "state", "view", "at" or "crash", as there is no separate member for the
// kind.
TEST(InputScriptTest, ReadsTimedAndTriggeredActions) {
    InputScript script;
    const std::string error = InputScript::Parse(R"({"actions": [
        {"state": "GameReadyState", "after": 0.5, "touch": [0.5, 0.6]},
        {"state": "GameRunningState", "after": 2, "repeat": true,
         "drag": {"from": [0.5, 0.7], "by": [0.25, 0], "seconds": 0.3}},
        {"view": "ReviveView", "after": 0.3, "click": "Main/BtnCancel"},
        {"at": 4, "click": "Main/BtnClose", "in": "SettingView"},
        {"at": 120, "quit": true},
        {"crash": 2, "after": 0.1, "screenshot": "crash.png", "frames": 3}
    ]})",
                                                 script);
    ASSERT_EQ(error, "");
    const auto& a = script.actions();
    // An assertion rather than an expectation, since the lines below index up to a[5] and would
    // read past the end of a shorter list.
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].trigger, InputScript::Trigger::State);
    EXPECT_EQ(a[0].name, "GameReadyState");
    EXPECT_DOUBLE_EQ(a[0].after, 0.5);
    EXPECT_EQ(a[0].deed, InputScript::Deed::Touch);
    // Points are fractions of the screen, so 0.6 is stored as it stands, not turned into pixels.
    EXPECT_FLOAT_EQ(a[0].point.y, 0.6f);
    EXPECT_TRUE(a[1].repeat);
    EXPECT_EQ(a[1].deed, InputScript::Deed::Drag);
    // "by" is the distance moved, not the end point: from 0.5 by 0.25 ends at 0.75.
    EXPECT_FLOAT_EQ(a[1].by.x, 0.25f);
    EXPECT_DOUBLE_EQ(a[1].seconds, 0.3);
    // Here one "view" member serves twice, as the trigger and as the view that holds the control
    // to click.
    EXPECT_EQ(a[2].view, "ReviveView");
    EXPECT_EQ(a[2].control, "Main/BtnCancel");
    EXPECT_EQ(a[3].trigger, InputScript::Trigger::At);
    // A timed action has no view of its own, so the one holding the control comes from "in".
    EXPECT_EQ(a[3].view, "SettingView");
    EXPECT_EQ(a[4].deed, InputScript::Deed::Quit);
    // Actions are numbered from 1, as in the error messages, so a[4] carries index 5.
    EXPECT_EQ(a[4].index, 5);
    EXPECT_EQ(a[5].trigger, InputScript::Trigger::Crash);
    // The number says which crash sets the action off, so 2 waits for the second one.
    EXPECT_EQ(a[5].crash, 2);
    EXPECT_EQ(a[5].frames, 3);
}

// Waiting for a control to show or a view to go, and checking what controls show.
TEST(InputScriptTest, ReadsShownAndGoneTriggersAndExpectations) {
    InputScript script;
    const std::string error = InputScript::Parse(R"({"actions": [
        {"shown": "Main/MyMusicBar/Progress", "in": "MusicListView", "expect": "Main/MyMusicBar/TxtStatus",
         "matches": "Analysing [0-9]+/2 .*"},
        {"view": "MusicListView", "after": 1, "expect": "Main/List/Content/ObjMusicItem/ImgHead",
         "sprite": "MY-0123456789abcdef", "text": "x"},
        {"shown": "Main/List/Content/ObjMusicItem", "in": "MusicListView", "repeat": true,
         "click": "Main/List/Content/ObjMusicItem/BtnStart"},
        {"gone": "SplashView", "after": 0.5, "repeat": true, "click": "Menu/BtnStart", "in": "GameView"}
    ]})",
                                                 script);
    ASSERT_EQ(error, "");
    const auto& a = script.actions();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].trigger, InputScript::Trigger::Shown);
    EXPECT_EQ(a[0].name, "Main/MyMusicBar/Progress");
    // For "shown", a single "in" names the view for both the control waited for and the control
    // checked.
    EXPECT_EQ(a[0].view, "MusicListView");
    EXPECT_EQ(a[0].deed, InputScript::Deed::Expect);
    EXPECT_EQ(a[0].control, "Main/MyMusicBar/TxtStatus");
    // The pattern is kept as text with its brackets, although it must also be a valid expression;
    // a broken one is refused in the table below.
    EXPECT_EQ(a[0].expectPattern, "Analysing [0-9]+/2 .*");
    // No "text" was given, so expectText holds nothing at all, which differs from expecting an
    // empty text.
    EXPECT_FALSE(a[0].expectText);
    EXPECT_EQ(a[1].view, "MusicListView");
    // One expectation may ask for a sprite and a text together; both are kept.
    EXPECT_EQ(a[1].expectSprite, "MY-0123456789abcdef");
    EXPECT_EQ(a[1].expectText, "x");
    // "repeat" is accepted with a state, shown or gone trigger, which can happen more than once.
    // With "at" or "crash" it is refused below.
    EXPECT_TRUE(a[2].repeat);
    EXPECT_EQ(a[2].deed, InputScript::Deed::Click);
    EXPECT_EQ(a[2].view, "MusicListView");
    // A gone view's name is the trigger's; a control to click is in the view named by "in".
    EXPECT_EQ(a[3].trigger, InputScript::Trigger::Gone);
    EXPECT_EQ(a[3].name, "SplashView");
    EXPECT_EQ(a[3].view, "GameView");
    EXPECT_DOUBLE_EQ(a[3].after, 0.5);
    EXPECT_TRUE(a[3].repeat);
}

TEST(InputScriptTest, AWrongScriptIsRefusedWithTheActionAndWhatIsWrong) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each row pairs a script with a part of the message it must give. The rows check the overall
    // shape, then the rule of exactly one trigger and exactly one deed, then ranges and types, and
    // last which members may go together. For example, {"at": 1} has a trigger but no deed, and
    // "key" with "type" has two deeds. The row expecting "action 2" has a valid first action,
    // which shows that the message counts to the faulty one.
    const Case cases[] = {
        {"not json", "not JSON"},
        {R"({"steps": []})", "\"actions\""},
        {R"({"actions": [], "extra": 1})", "unknown member \"extra\""},
        {R"({"actions": [{"touch": [0.5, 0.5]}]})", "action 1: needs exactly one of \"at\""},
        {R"({"actions": [{"at": 1, "state": "GameReadyState", "touch": [0.5, 0.5]}]})",
         "action 1: needs exactly one"},
        {R"({"actions": [{"at": 1, "touch": [0.5, 0.5]}, {"state": "Racing", "touch": [0.5, 0.5]}]})",
         "action 2: \"state\""},
        {R"({"actions": [{"at": -1, "touch": [0.5, 0.5]}]})", "\"at\" needs seconds"},
        // A number too large for a double, or a wait longer than a year: no action may wait for ever.
        {R"({"actions": [{"at": 1e400, "touch": [0.5, 0.5]}]})", "not JSON"},
        {R"({"actions": [{"at": 1e12, "touch": [0.5, 0.5]}]})", "\"at\" needs seconds"},
        {R"({"actions": [{"at": 1, "after": 1e12, "touch": [0.5, 0.5]}]})", "\"after\" needs seconds"},
        {R"({"actions": [{"at": 1}]})", "needs exactly one of \"touch\""},
        {R"({"actions": [{"at": 1, "touch": [1.5, 0.5]}]})", "\"touch\" needs [x, y]"},
        {R"({"actions": [{"at": 1, "drag": {"by": [0.9, 0]}}]})", "ends off the screen"},
        {R"({"actions": [{"at": 1, "drag": {"from": [0.5, 0.5]}}]})", "needs \"by\""},
        {R"({"actions": [{"at": 1, "drag": {"by": [0.1, 0], "seconds": 0}}]})", "\"seconds\""},
        {R"({"actions": [{"at": 1, "drag": {"by": [0.1, 0], "seconds": 1e12}}]})", "\"seconds\""},
        {R"({"actions": [{"at": 1, "click": "Main/BtnClose"}]})", "\"click\" needs the view"},
        {R"({"actions": [{"at": 1, "repeat": true, "touch": [0.5, 0.5]}]})", "\"repeat\" goes with"},
        {R"({"actions": [{"crash": 1, "repeat": true, "touch": [0.5, 0.5]}]})", "\"repeat\" goes with"},
        {R"({"actions": [{"crash": 0, "touch": [0.5, 0.5]}]})", "\"crash\" needs which crash"},
        {R"({"actions": [{"crash": 1, "at": 2, "touch": [0.5, 0.5]}]})", "needs exactly one of"},
        {R"({"actions": [{"at": 1, "quit": false}]})", "\"quit\" needs true"},
        {R"({"actions": [{"at": 1, "key": "spacebar"}]})", "\"key\" needs a key name"},
        {R"({"actions": [{"at": 1, "type": 42}]})", "\"type\" needs the text"},
        {R"({"actions": [{"at": 1, "key": "space", "type": "x"}]})", "needs exactly one of"},
        {R"({"actions": [{"at": 1, "jump": true}]})", "unknown member \"jump\""},
        {R"({"actions": [{"shown": "Main/Bar", "quit": true}]})",
         "\"shown\" needs its view named with \"in\""},
        {R"({"actions": [{"shown": "", "in": "HomeView", "quit": true}]})", "\"shown\" needs the path"},
        {R"({"actions": [{"at": 1, "shown": "Main/Bar", "in": "HomeView", "quit": true}]})",
         "needs exactly one of"},
        {R"({"actions": [{"gone": "", "quit": true}]})", "\"gone\" needs the name"},
        {R"({"actions": [{"gone": ["SplashView"], "quit": true}]})", "\"gone\" needs the name"},
        {R"({"actions": [{"gone": "LoadingView", "view": "GameView", "quit": true}]})",
         "needs exactly one of"},
        // The view that went holds no controls to click.
        {R"({"actions": [{"gone": "LoadingView", "click": "Main/Btn"}]})", "\"click\" needs the view"},
        {R"({"actions": [{"at": 1, "expect": "Main/TxtName"}]})", "\"expect\" needs the view"},
        {R"({"actions": [{"view": "HomeView", "click": "Main/Btn", "text": "x"}]})",
         "\"text\" goes with \"expect\""},
        {R"({"actions": [{"view": "HomeView", "expect": "Main/Txt", "matches": "(["}]})",
         "\"matches\" is no expression"},
        {R"({"actions": [{"view": "HomeView", "expect": "Main/Txt", "sprite": 3}]})",
         "\"sprite\" needs a text"},
        {R"({"actions": [{"view": "HomeView", "in": "GameView", "touch": [0.5, 0.5]}]})", "\"in\" goes with"},
    };
    for (const Case& c : cases) {
        InputScript script;
        const std::string error = InputScript::Parse(c.json, script);
        // Looks for a part of the message, so text may be added around it. A script accepted by
        // mistake returns an empty message and fails here as well, and the failure prints the
        // script.
        EXPECT_NE(error.find(c.message), std::string::npos) << "'" << error << "' for " << c.json;
    }
}

TEST(InputScriptTest, AMissingFileIsNamed) {
    InputScript script;
    // The path must appear in the message, since the caller gets no other sign of which file could
    // not be read.
    const std::string error = InputScript::Load("/nonexistent/script.json", script);
    EXPECT_NE(error.find("/nonexistent/script.json"), std::string::npos);
}

}  // namespace
