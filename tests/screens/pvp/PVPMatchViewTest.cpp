/*
 * Follows a player from the lobby's PVP button through the one-time intro and the search for a
 * rival to the loading of the PVP race, and also checks leaving the search early. The views hand
 * over through shared state: the user's intro flag, GameData::pvpData and the game mode in
 * GameApp. Views open some frames after a click, so the tests poll with a frame limit.
 */
#include "screens/pvp/PVPMatchView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "screens/hud/GameView.h"
#include "screens/pvp/TryPVPView.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

// The lobby of a returning player (the PVP button shows from the second race on) with its tray open.
class PVPMatchViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        DBManager::userInfo()->firstLoginOfTheDay = false;
        SetPlays(3);
        ui->PreLoad<LoadingView>({});
        // Set to a known mode so that the tests can tell a switch to pvp from an exit that changes
        // nothing.
        GameApp::Instance()->gameMode = GameMode::default_song;
        lobby = OpenNow<GameView>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(Click(lobby, "Menu/BoxTray/BtnOpenBox"));
        // Gives the tray time to open before a test clicks the PVP button inside it.
        Frames(40);
    }
    GameView* lobby = nullptr;
};

TEST_F(PVPMatchViewTest,
       TheIntroComesFirstThenMatchingInventsARivalAndStartsThePvpRaceWithinThreeToFiveSeconds) {
    ASSERT_TRUE(Click(lobby, "Menu/BoxTray/Tray/BtnPVP"));
    ASSERT_TRUE(FramesUntil([&] { return IsOpen<TryPVPView>(); }, 10));
    // Showing the intro clears this flag, which is why the next press goes straight to matching.
    EXPECT_FALSE(DBManager::userInfo()->firstOpenTryPVPDialog.value());
    ASSERT_TRUE(Click(ui->Get<TryPVPView>(), "Main/BtnTry"));
    ASSERT_TRUE(FramesUntil([&] { return IsOpen<PVPMatchView>(); }, 10));
    EXPECT_FALSE(IsOpen<TryPVPView>());

    PVPMatchView* match = ui->Get<PVPMatchView>();
    const PVPData& pvp = GameData::pvpData;
    EXPECT_EQ(pvp.playerName, "Me");
    EXPECT_EQ(pvp.playerHeadId, 0);
    EXPECT_GE(pvp.competitorHeadId, 1);
    EXPECT_LE(pvp.competitorHeadId, 4);
    // rfind with position 0 matches only at the start, so this is a prefix check. The digits
    // follow after six characters: "player42" gives 42.
    ASSERT_EQ(pvp.competitorName.rfind("player", 0), 0u);
    const int number = std::stoi(pvp.competitorName.substr(6));
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 10000);
    EXPECT_EQ(TextAt(match, "Main/Player/TxtName"), "Me");
    EXPECT_EQ(TextAt(match, "Main/Enemy/TxtName"), pvp.competitorName);
    EXPECT_EQ(TextAt(match, "Main/TxtMatchTime"), "00:00");
    EXPECT_GE(match->_targetMatchTime, 3.0f);
    EXPECT_LE(match->_targetMatchTime, 5.0f);

    std::string lastTime;
    int frames = 0;
    // The clock text is saved on every frame while the match view is open, because that view may
    // be gone once the loading view appears.
    ASSERT_TRUE(FramesUntil(
        [&] {
            ++frames;
            if (IsOpen<PVPMatchView>())
                lastTime = TextAt(ui->Get<PVPMatchView>(), "Main/TxtMatchTime");
            return IsOpen<LoadingView>();
        },
        6 * 60));
    // The shortest wait is 3 s or 180 frames; two frames are allowed for rounding.
    EXPECT_GE(frames, 3 * 60 - 2);
    // Comparing as text works because both parts have two digits. The lower bound is 00:02 because
    // seconds are cut off: a 3 s wait may last be seen at 2.98 s.
    EXPECT_TRUE(lastTime >= "00:02" && lastTime <= "00:05") << lastTime;
    EXPECT_EQ(GameApp::Instance()->gameMode, GameMode::pvp);
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::songMain);
}

TEST_F(PVPMatchViewTest, LaterPressesGoStraightToMatchingAndExitingStartsNoRace) {
    // Stands in for having seen the intro in an earlier session.
    DBManager::userInfo()->firstOpenTryPVPDialog.setValue(false);
    ASSERT_TRUE(Click(lobby, "Menu/BoxTray/Tray/BtnPVP"));
    ASSERT_TRUE(FramesUntil([&] { return IsOpen<PVPMatchView>(); }, 10));
    EXPECT_FALSE(IsOpen<TryPVPView>());
    // One second is well below the shortest wait of 3 s, so the exit comes before a rival is
    // found.
    Frames(60);
    ASSERT_TRUE(Click(ui->Get<PVPMatchView>(), "Main/BtnExit"));
    EXPECT_FALSE(IsOpen<PVPMatchView>());
    // Six seconds is longer than the longest wait of 5 s, so a timer that survived the exit would
    // have opened the loading view by now.
    Frames(6 * 60);
    EXPECT_FALSE(IsOpen<LoadingView>());
    EXPECT_EQ(GameApp::Instance()->gameMode, GameMode::default_song);
}

// Needs no screen, so it runs without the fixture. Fractions are dropped, not rounded: 59.5 stays
// 00:59, and 65.7 is one minute and 5 seconds.
TEST(PVPMatchTimeTest, WholeMinutesAndSecondsWithTwoDigits) {
    for (auto [seconds, text] :
         {std::pair{0.0f, "00:00"}, std::pair{3.99f, "00:03"}, std::pair{59.5f, "00:59"},
          std::pair{65.7f, "01:05"}, std::pair{600.0f, "10:00"}})
        EXPECT_EQ(PVPMatchView::FormatTime(seconds), text) << seconds;
}

}  // namespace
}  // namespace ScreenTests
