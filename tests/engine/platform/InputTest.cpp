/*
 * Checks how key and mouse state moves through frames. Input is static, so the fixture resets it
 * before and after each test to keep held keys out of the next one. BeginFrame ends the down and
 * up reports while the held state carries over, so its place among the Set calls decides what the
 * getters answer.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, DownAndUpLastOneFrameAndRepeatsDoNotCount) {
    using K = Input::Key;
    Input::BeginFrame();
    Input::SetKey(K::Space, true);
    EXPECT_TRUE(Input::GetKeyDown(K::Space));
    EXPECT_TRUE(Input::GetKey(K::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::BeginFrame();
    Input::SetKey(K::Space, true);  // the system's key repeat
    EXPECT_FALSE(Input::GetKeyDown(K::Space));
    EXPECT_TRUE(Input::GetKey(K::Space));
    Input::SetKey(K::Space, false);
    EXPECT_TRUE(Input::GetKeyUp(K::Space));
    EXPECT_FALSE(Input::GetKey(K::Space));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(K::Space));

    // A tap inside one frame still shows as down and up in that frame.
    Input::SetKey(K::Left, true);
    Input::SetKey(K::Left, false);
    EXPECT_TRUE(Input::GetKeyDown(K::Left));
    EXPECT_TRUE(Input::GetKeyUp(K::Left));
    EXPECT_FALSE(Input::GetKey(K::Left));
    EXPECT_FALSE(Input::GetKey(K::None));
}

TEST_F(InputTest, KeysAreFoundByName) {
    using K = Input::Key;
    struct Case {
        const char* name;
        K key;
    };
    const Case cases[] = {{"space", K::Space},      {"Return", K::Enter},  {"enter", K::Enter},
                          {"esc", K::Escape},       {"ESCAPE", K::Escape}, {"left arrow", K::Left},
                          {"right", K::Right},      {"a", K::A},           {"Z", K::Z},
                          {"7", K::Alpha7},         {"f5", K::F5},         {"left shift", K::LeftShift},
                          {"no such key", K::None}, {"", K::None}};
    for (const Case& c : cases)
        EXPECT_EQ(Input::KeyFromName(c.name), c.key) << c.name;
    // Each key's name must lead back to that same key, so a key without a usable name, or two keys
    // sharing one, fails here.
    for (int i = 1; i < static_cast<int>(K::Count); ++i) {
        const K key = static_cast<K>(i);
        EXPECT_EQ(Input::KeyFromName(Input::NameOf(key)), key) << Input::NameOf(key);
    }
    Input::SetKey(K::Right, true);
    EXPECT_TRUE(Input::GetKeyDown("right"));
    // An unknown name stands for K::None, which is not reported as pressed.
    EXPECT_FALSE(Input::GetKeyDown("bogus"));
}

TEST_F(InputTest, ReleasingEverythingReportsTheHeldKeysAndButtonsAsUp) {
    Input::SetKey(Input::Key::Up, true);
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(7, true);  // no such button: ignored
    Input::SetMousePosition({12, 34});
    // Moves the presses into the past: key and button are now held but no longer newly down, so
    // the up reports below can only come from ReleaseAll.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::ReleaseAll();
    EXPECT_TRUE(Input::GetKeyUp(Input::Key::Up));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyUp(Input::Key::Down)) << "only keys that were held";
    // Releasing leaves the pointer where it was; only keys and buttons change.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(12, 34));
}

}  // namespace
