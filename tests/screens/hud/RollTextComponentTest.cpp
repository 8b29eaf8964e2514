/*
 * Drives the scrolling song label of the lobby through the play-music component, as a song change
 * would, and reads the result from the label's own RectTransform. A short name must rest at x = 0,
 * while one wider than its frame must move left and re-enter from the right. The long-name half
 * depends on measured widths, so it first asserts that the text overflows.
 */
#include "screens/hud/RollTextComponent.h"

#include <gtest/gtest.h>

#include <string>

#include <algorithm>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/hud/GameView.h"
#include "screens/hud/PlayMusicComponent.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class RollTextComponentTest : public ScreenFixture {};

TEST_F(RollTextComponentTest, TheSongNameScrollsOnlyWhenItIsWiderThanItsFrame) {
    GameView* view = OpenNow<GameView>();
    ASSERT_NE(view, nullptr);
    auto* roll = Child(view, "Menu/PlayMusic/RollText")->GetComponent<RollTextComponent>();
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->Content(), MusicManager::Instance()->currentSelectMusic()->displayName());  // set on opening
    Engine::RectTransform* text = roll->m_txtContent->rectTransform();

    view->_playMusicComponent->SetMusicName("Hi");
    Frames(30);
    EXPECT_FLOAT_EQ(text->anchoredPosition().x, 0.0f);

    const std::string longName(60, 'W');
    view->_playMusicComponent->SetMusicName(longName);
    EXPECT_EQ(roll->m_txtContent->text(), longName);
    const float textWidth = roll->m_txtContent->preferredWidth();
    const float frame = roll->m_rectTransform->rect().width;
    ASSERT_GT(textWidth, frame);
    // Half a second at 60 frames a second gives -100; the tolerance of 5 is about one and a half
    // frames of travel.
    Frames(30);  // 200 units a second
    EXPECT_NEAR(text->anchoredPosition().x, -100.0f, 5.0f);
    // Past the left edge it comes back in from the right.
    const int frames = static_cast<int>((textWidth + frame) / 2.0f / 200.0f * 60.0f) + 5;
    // Sampled every frame, because a reading after the wrap would miss the lowest point. With text
    // 1000 and frame 400 wide the exit lies at -700.
    float lowest = 0.0f;
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        lowest = std::min(lowest, text->anchoredPosition().x);
    }
    EXPECT_GE(lowest, -(textWidth + frame) / 2.0f - 5.0f);
    EXPECT_GT(text->anchoredPosition().x, 0.0f);
}

}  // namespace
}  // namespace ScreenTests
