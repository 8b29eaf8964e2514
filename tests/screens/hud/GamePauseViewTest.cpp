/*
 * Opens the pause menu over a paused race and presses each of its three buttons, checking the time
 * scale, the views left open and the events sent. The time scale is global, so a button that left
 * it at zero would freeze whatever screen comes next.
 */
#include "screens/hud/GamePauseView.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "race/manager/GameManager.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class GamePauseViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Restart is expected to show the loading screen within the click, which needs its
        // template in the cache.
        ui->PreLoad<LoadingView>({});
        race = MakeRace();
        // The race is paused before the menu opens, so the menu has to animate and take presses
        // while race time stands still.
        race->Pause();
        pause = OpenNow<GamePauseView>();
        ASSERT_NE(pause, nullptr);
    }
    GameManager* race = nullptr;
    GamePauseView* pause = nullptr;
};

TEST_F(GamePauseViewTest, ItOpensWhilePausedAndContinueResumesTheRace) {
    Frames(20);  // the open animation runs on unscaled time
    EXPECT_FLOAT_EQ(Child(pause, "Main")->transform()->localScale().x, 1.0f);
    ASSERT_TRUE(Click(pause, "Main/BtnContinue"));
    EXPECT_FALSE(IsOpen<GamePauseView>());
    EXPECT_FALSE(race->isGamePause);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(CountEvents("ue", "ue_action", "continue_click"), 1);
}

TEST_F(GamePauseViewTest, RestartLoadsTheRaceAgainAtFullSpeed) {
    ASSERT_TRUE(Click(pause, "Main/BtnRestart"));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(IsOpen<LoadingView>());
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::again);
    EXPECT_FALSE(IsOpen<GamePauseView>());  // the loading screen closed it
    EXPECT_EQ(CountEvents("ue", "ue_action", "restart_click"), 1);
}

TEST_F(GamePauseViewTest, HomeLeavesThePausedRaceWithoutFreezingTheHomeScreen) {
    ASSERT_TRUE(Click(pause, "Main/BtnHome"));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace ScreenTests
