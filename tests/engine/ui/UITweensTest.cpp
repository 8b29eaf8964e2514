/*
 * Starts tweens on image alpha, scale, anchored position and CanvasGroup alpha, steps frames, and
 * reads the values back from the targets. It checks that scaled tweens stop with the game's time
 * while unscaled ones go on, and that a tween ends when its target is destroyed.
 */
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Engine;

namespace {

class UITweensTest : public UITest::CanvasFixture {};

TEST_F(UITweensTest, OpenEffectTweensRunOnUnscaledTimeWhileTheGameIsPaused) {
    GameObject* bg = ImageNode("ImgBG", nullptr, {0, 0}, {100, 100});
    GameObject* main = Node("Main", nullptr, {0, 0}, {100, 100});
    auto* image = bg->GetComponent<Image>();
    Time::setTimeScale(0.0f);
    image->setAlpha(0.25f);
    main->transform()->setLocalScale(glm::vec3(0.25f));
    UITweens::Fade(image, 0.85f, 0.25f)->SetEase(Ease::OutBack)->SetUnscaledTime();
    UITweens::Scale(main->transform(), 1.0f, 0.25f)->SetEase(Ease::OutBack)->SetUnscaledTime();
    auto move = UITweens::AnchorPosX(Rect(main), 300.0f, 0.25f);  // scaled: frozen while paused
    Frames(30);
    EXPECT_FLOAT_EQ(image->alpha(), 0.85f);
    EXPECT_FLOAT_EQ(main->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Rect(main)->anchoredPosition().x, 0.0f);
    // The frozen move was not lost: it runs on from x = 0 and reaches 300.
    Time::setTimeScale(1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(Rect(main)->anchoredPosition().x, 300.0f);
}

TEST_F(UITweensTest, AGroupFadeStopsWithItsTargetAndAlphaStaysInRange) {
    GameObject* panel = Node("Panel", nullptr, {0, 0}, {100, 100});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->setAlpha(0.0f);
    auto fade = UITweens::Fade(group, 1.0f, 0.5f);
    // OutBack overshoots its end value before settling, so a fade to 1 would go above 1 unless
    // alpha is clamped. The update callback records the peak.
    fade->SetEase(Ease::OutBack);
    float highest = 0.0f;
    fade->OnUpdate([&] { highest = std::max(highest, group->alpha()); });
    Frames(15);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LE(highest, 1.0f);
    Destroy(panel);
    Frames(2);
    EXPECT_FALSE(fade->IsActive());
}

}  // namespace
