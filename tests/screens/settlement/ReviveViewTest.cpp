/*
 * Checks the offer to revive after the last life is lost, with its three ways out: the countdown
 * ends, a video is watched, or the player cancels. SetUp builds a paused race with a HUD and the
 * revive view on top. The tests then follow the ring, the time scale, the lives and the race
 * state. Ending the offer without a revival settles the race as a loss.
 */
#include "screens/settlement/ReviveView.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioSystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "screens/hud/GameView.h"
#include "screens/settlement/SettlementView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

// The last life was lost: the race manager paused the race and opened the revive view.
class ReviveViewTest : public ScreenFixture {
protected:
    // The order matters: the HUD is opened for an existing race, the empty life count is drawn
    // before the pause, and the view opens last, over a race that already stands still. Since
    // Life1 is drawn as lost here, the revival has to light it again.
    void SetUp() override {
        ScreenFixture::SetUp();
        race = MakeRace();
        hud = OpenNow<GameView>();
        ASSERT_NE(hud, nullptr);
        GameData::life = 0;
        hud->UpdateLife();
        race->Pause();
        revive = OpenNow<ReviveView>();
        ASSERT_NE(revive, nullptr);
    }
    // The ring is the share of the countdown that is left, from 1 when full down to 0.
    float Ring() { return revive->imgFill->fillAmount(); }

    GameManager* race = nullptr;
    GameView* hud = nullptr;
    ReviveView* revive = nullptr;
};

TEST_F(ReviveViewTest, TheRingCountsDownWhilePausedAndItsEndSettlesTheRaceAsALoss) {
    EXPECT_FLOAT_EQ(revive->countDownValue, 5.0f);  // from the template
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(GameData::songLevel.level_phase, LevelPhase::revive_phase);
    EXPECT_EQ(CountEvents("song_level", "level_phase", "revive_phase"), 1);
    EXPECT_EQ(CountEvents("ue", "scene", "revive_show"), 1);
    EXPECT_EQ(CountEvents("revive", "view_show", "1"), 1);
    EXPECT_EQ(CountEvents("panel_show_event", "scene", "video_revive"), 1);

    // Game time stands still at scale 0, so the ring must run on unscaled time. After 150 frames
    // 2.5 of the 5 seconds are gone, which leaves 0.5.
    Frames(150);  // 2.5 s of unscaled time, linear
    EXPECT_NEAR(Ring(), 0.5f, 0.03f);
    EXPECT_TRUE(IsOpen<ReviveView>());
    // That makes 310 frames or about 5.17 s in all, just past the end of the countdown.
    Frames(160);
    EXPECT_FALSE(IsOpen<ReviveView>());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameData::isWin);
    EXPECT_EQ(GameData::songLevel.is_exception, 1);
    EXPECT_EQ(race->gameState(), GameState::GameSettlementState);
    Frames(3);
    EXPECT_TRUE(IsOpen<SettlementView>());  // the settlement state opened the song-mode result
}

TEST_F(ReviveViewTest, AWatchedVideoRevivesWithOneLifeAndThreeSecondsOfInvincibility) {
    ASSERT_TRUE(Click(revive, "Main/BtnConfirm"));
    ASSERT_TRUE(Click(revive, "Main/BtnConfirm"));  // a second press requests nothing more
    EXPECT_EQ(host().CallCount("showVideo"), 1);
    EXPECT_FALSE(revive->countingDown());
    // No frame has run since the view opened, so the ring must still be nearly full. The tolerance
    // of 0.05 equals a quarter of a second.
    const float stopped = Ring();
    EXPECT_EQ(CountEvents("click_event", "scene", "video_revive"), 1);
    EXPECT_EQ(CountEvents("revive", "review_adclick", "1"), 1);
    EXPECT_EQ(CountEvents("ue", "ue_action", "video_click"), 1);

    // The revival depends on the host finishing the video, so the test waits for the view to close
    // instead of counting frames.
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return !IsOpen<ReviveView>(); }, 120));
    EXPECT_NEAR(stopped, 1.0f, 0.05f);
    EXPECT_EQ(GameData::life, 1);
    EXPECT_FALSE(race->isGamePause);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(race->isInvincible);
    EXPECT_TRUE(Child(hud, "Game/Lifes/Life1/On")->activeSelf());
    // An empty state means that no settlement was entered, unlike after the countdown or a cancel.
    EXPECT_FALSE(race->gameState().has_value());  // the race goes on in its state
    Frames(2);                                    // the sound's clip arrives
    EXPECT_NE(NimbusFramework::AudioSystem::Instance()->CachedClip(AssetName::sfx_revive), nullptr);
    // With the two frames before, 192 frames or 3.2 s have passed, a little more than the three
    // seconds of protection. They count only because the time scale is back at 1.
    Frames(190);  // 3 s of game time
    EXPECT_FALSE(race->isInvincible);
}

TEST_F(ReviveViewTest, AVideoThatIsNotWatchedWaitsForTheCancelButton) {
    // The host now reports the video as not watched, so the press stops the countdown without
    // earning a life.
    host().settings().videoWatched = false;
    ASSERT_TRUE(Click(revive, "Main/BtnConfirm"));
    // These 400 frames are about 6.7 s, so a countdown of 5 s that was still running would have
    // closed the view.
    Frames(400);  // longer than the countdown: it was stopped by the press
    ASSERT_TRUE(IsOpen<ReviveView>());
    EXPECT_EQ(GameData::life, 0);
    EXPECT_TRUE(race->isGamePause);

    ASSERT_TRUE(Click(revive, "Main/BtnCancel"));
    EXPECT_FALSE(IsOpen<ReviveView>());
    EXPECT_FALSE(GameData::isWin);
    EXPECT_EQ(race->gameState(), GameState::GameSettlementState);
    EXPECT_EQ(CountEvents("ue", "ue_action", "close_click"), 1);
}

}  // namespace
}  // namespace ScreenTests
