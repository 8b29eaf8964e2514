/*
 * Plays UIAnimation clips on a small panel built from JSON and checks poses, events and clocks at
 * chosen frames. Build creates the panel and attaches a listener that logs event names with their
 * frame number; the tests then start a clip, advance the frames at about 60 per second and compare
 * the result with values worked out from the keys. The cases cover a one-shot clip, a loop under
 * paused time, a clip change from inside a handler, and the reports for unknown names.
 */
#include "screens/common/UIAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayoutLoader.h"
#include "screens/common/ScreenRegistry.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace ScreenTests {
namespace {

using TempoDrive::UIAnimation;

class UIAnimationTest : public TestSupport::GameFixture {
protected:
    // GameFixture does not register the screens, so the layout loader has to be told about the
    // UIAnimation component before any panel is built.
    void SetUp() override {
        GameFixture::SetUp();
        UIAnimation::RegisterLayoutComponent();
    }
    void TearDown() override {
        GameFixture::TearDown();
        TempoDrive::ScreenRegistry::UnregisterAll();
    }
    Engine::GameObject* Build(const std::string& json) {
        root = Engine::UILayoutLoader::Build(json, nullptr, "AnimationTest");
        animation = root ? root->GetComponent<UIAnimation>() : nullptr;
        // The listener is added after the panel is built, so events raised during the build itself
        // would not be in the list.
        if (animation)
            animation->onEvent.AddListener([this](const std::string& name) {
                events.push_back(name + "@" + std::to_string(Engine::Time::frameCount()));
            });
        return root;
    }
    // Valid only after a successful Build, since it goes through root; an unknown path gives null.
    Engine::Transform* Part(const std::string& path) { return root->transform()->Find(path); }

    Engine::GameObject* root = nullptr;
    UIAnimation* animation = nullptr;
    std::vector<std::string> events;
};

// Key pairs are [time, value]. The tracks of "Open" are staggered so that one moment can tell them
// apart: the scale is done at 0.5 s, when the fill begins, and the badge appears at 0.75 s. "Spin"
// loops over 0.5 s with one event in the middle, and its empty path addresses the panel itself.
const char* kPanel = R"({
  "name": "Panel",
  "components": [{"type": "UIAnimation", "triggers": {"Pop": "Open"}, "clips": {
    "Open": {"duration": 1.0, "tracks": [
        {"path": "Main", "property": "scale", "keys": [[0, 0], [0.5, 1]]},
        {"path": "Main", "property": "x", "ease": "OutQuad", "keys": [[0, -100], [1, 0]]},
        {"path": "Main/Fill", "property": "fill", "keys": [[0.5, 0], [1, 1]]},
        {"path": "Group", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"path": "Badge", "property": "active", "keys": [[0, 0], [0.75, 1]]}],
      "events": [{"time": 0, "name": "Begin"}, {"time": 0.4, "name": "Middle"}, {"time": 1.0, "name": "End"}]},
    "Spin": {"duration": 0.5, "loop": true, "tracks": [{"path": "", "property": "rotation", "keys": [[0, 0], [0.5, 90]]}],
      "events": [{"time": 0.25, "name": "Half"}]}}}],
  "children": [
    {"name": "Main", "children": [{"name": "Fill", "components": [{"type": "Image", "imageType": "Filled"}]}]},
    {"name": "Group", "components": [{"type": "CanvasGroup"}]},
    {"name": "Badge"}]
})";

TEST_F(UIAnimationTest, AClipPosesItsTracksAndRaisesItsEventsAsThePlayHeadPassesThem) {
    ASSERT_NE(Build(kPanel), nullptr);
    ASSERT_TRUE(animation->SetTrigger("Pop"));  // mapped to "Open"
    const int64_t start = Engine::Time::frameCount();
    // The event at time 0 belongs to the starting frame: it has already been raised when
    // SetTrigger returns.
    EXPECT_EQ(events, std::vector<std::string>{"Begin@" + std::to_string(start)});  // inside the call
    EXPECT_FLOAT_EQ(Part("Main")->localScale().x, 0.0f);
    EXPECT_FALSE(Part("Badge")->gameObject()->activeSelf());

    Frames(15);  // about 0.25 s
    // The clip time is only near 0.25, so the linear tracks are compared with the time actually
    // read, which allows a much tighter tolerance.
    const float t = animation->clipTime();
    EXPECT_NEAR(t, 0.25f, 0.02f);
    EXPECT_NEAR(Part("Main")->localScale().x, t / 0.5f, 1e-4f);  // linear from 0 to 1 over 0.5 s
    const float x = dynamic_cast<Engine::RectTransform*>(Part("Main"))->anchoredPosition().x;
    // At 0.25 s a linear track would stand at -75. Out-quad has covered 1 - 0.75 * 0.75 = 0.4375
    // of the way, which is about -56.
    EXPECT_GT(x, -75.0f);  // out-quad runs ahead of linear
    EXPECT_LT(x, -25.0f);
    // The first fill key is at 0.5 s; before it the track holds that key's value, 0.
    EXPECT_FLOAT_EQ(Part("Main/Fill")->gameObject()->GetComponent<Engine::Image>()->fillAmount(), 0.0f);
    EXPECT_NEAR(Part("Group")->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f - t, 1e-4f);
    // 48 frames in all: past "Middle" at 0.4 s and the badge at 0.75 s, but short of "End" at 1.0
    // s, hence two events.
    Frames(33);  // 0.8 s
    EXPECT_TRUE(Part("Badge")->gameObject()->activeSelf());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].substr(0, 7), "Middle@");
    EXPECT_TRUE(animation->IsPlaying("Open"));
    // 63 frames are about 1.05 s, just over the duration, so the clip has stopped and its final
    // pose stays.
    Frames(15);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].substr(0, 4), "End@");
    EXPECT_FLOAT_EQ(Part("Main")->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Part("Main/Fill")->gameObject()->GetComponent<Engine::Image>()->fillAmount(), 1.0f);
    EXPECT_EQ(animation->PlayCount("Open"), 1);
}

TEST_F(UIAnimationTest, ALoopWrapsAndGameTimeClipsFreezeWhilePausedButUnscaledOnesRun) {
    ASSERT_NE(Build(kPanel), nullptr);
    animation->Play("Spin");
    Frames(60);  // two passes of 0.5 s
    // "Half" falls at 0.25 s and, after the wrap, at 0.75 s.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(animation->IsPlaying("Spin"));

    Engine::Time::setTimeScale(0.0f);
    const float frozen = animation->clipTime();
    Frames(30);
    EXPECT_FLOAT_EQ(animation->clipTime(), frozen);
    // With the time scale still 0, another 30 frames now move the clip by 0.5 s, one whole pass,
    // which brings exactly one more "Half".
    animation->unscaledTime = true;
    Frames(30);
    EXPECT_EQ(events.size(), 3u);
    // The time scale is static, so it is put back for whatever runs next.
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(UIAnimationTest, AnEventHandlerMayStartAnotherClipAndUnknownNamesAreReported) {
    ASSERT_NE(Build(kPanel), nullptr);
    // This second listener runs alongside the recording one and swaps the clip while "Open" is
    // still raising its event.
    animation->onEvent.AddListener([this](const std::string& name) {
        if (name == "Middle")
            animation->Play("Spin");
    });
    animation->Play("Open");
    // 40 frames are about 0.67 s, well after "Middle" at 0.4 s; "Spin" loops, so it is still
    // playing.
    Frames(40);
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    for (const std::string& e : events)
        EXPECT_EQ(e.find("End@"), std::string::npos);  // the open clip was replaced before its end

    TestSupport::LogCapture log;
    EXPECT_FALSE(animation->Play("Nope"));
    EXPECT_TRUE(log.Contains("Nope"));
    // An unknown property must not stop the layout from being built; it is reported in the log by
    // its name.
    EXPECT_NE(Engine::UILayoutLoader::Build(
                  R"({"name": "Bad", "components": [{"type": "UIAnimation", "clips": {"A": {"tracks": [
                      {"path": "Missing", "property": "wobble", "keys": [[0, 1]]}]}}}]})",
                  nullptr, "Bad"),
              nullptr);
    EXPECT_TRUE(log.Contains("wobble"));
}

}  // namespace
}  // namespace ScreenTests
