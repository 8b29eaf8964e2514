/*
 * Checks the result screen of a duel between the player and a rival. Each test fills the shared
 * race data with two scores, opens the view and reads back the winner and loser panels, the sound,
 * the rolled-up numbers or the effect of the buttons. The view takes its input from global state,
 * so everything must be written before it opens.
 */
#include "screens/settlement/PVPSettlementView.h"

#include <gtest/gtest.h>

#include <string>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "framework/audio/AudioSystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "screens/common/RollCounter.h"
#include "screens/pvp/LeaderBoardView.h"
#include "screens/settlement/SettlementView.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class PVPSettlementViewTest : public ScreenFixture {
protected:
    // The player's score goes both into the duel data and into the general score, which the
    // statistics show. The comparison is >=, so 300 against 300 sets isWin to true.
    PVPSettlementView* Settle(int player, int competitor) {
        GameApp::Instance()->gameMode = GameMode::pvp;
        GameData::pvpData.playerName = "You";
        GameData::pvpData.competitorName = "Rival";
        GameData::pvpData.playerScore = player;
        GameData::pvpData.competitorScore = competitor;
        GameData::pvpData.competitorHeadId = 4;
        GameData::score = player;
        GameData::isWin = player >= competitor;  // as the settlement state decides
        return OpenNow<PVPSettlementView>();
    }
};

TEST_F(PVPSettlementViewTest, TheWinnerPanelHoldsTheHigherScoreAndATieIsThePlayersWin) {
    struct Case {
        int player, competitor;
        const char* winner;
        const char* sound;
    };
    // In the tie both panels show 300, so only the names and the sound tell who won. At 280
    // against 310 the rival moves to the winner panel with 310 and the failure sound is expected.
    for (const Case c :
         {Case{300, 300, "You", AssetName::sfx_win}, Case{280, 310, "Rival", AssetName::sfx_fail},
          Case{500, 120, "You", AssetName::sfx_win}}) {
        // The third case expects the same sound as the first. Without an empty cache, the clip
        // left from the first case would satisfy the check even if nothing was played.
        NimbusFramework::AudioSystem::Instance()->ClearCache();
        PVPSettlementView* view = Settle(c.player, c.competitor);
        ASSERT_NE(view, nullptr);
        const bool playerWins = std::string(c.winner) == "You";
        EXPECT_EQ(TextAt(view, "Main/Winner/TxtName"), c.winner);
        EXPECT_EQ(TextAt(view, "Main/Loser/TxtName"), playerWins ? "Rival" : "You");
        EXPECT_EQ(TextAt(view, "Main/Winner/TxtScore"), std::to_string(std::max(c.player, c.competitor)));
        EXPECT_EQ(TextAt(view, "Main/Loser/TxtScore"), std::to_string(std::min(c.player, c.competitor)));
        // The clip is not expected in the cache at once, so a few frames pass before it is looked
        // up.
        Frames(3);
        EXPECT_NE(NimbusFramework::AudioSystem::Instance()->CachedClip(c.sound), nullptr) << c.player;
        ui->CloseAll();
        Frames(1);
    }
}

TEST_F(PVPSettlementViewTest, TheRaceRollsUpAndContinueStartsTheNextSongInSongMode) {
    ui->PreLoad<LoadingView>({});
    GameData::pickUpRhythmCount = 33;
    PVPSettlementView* view = Settle(2500, 2400);
    ASSERT_NE(view, nullptr);
    // The id is kept because Continue moves the selection on, and the expected next song is worked
    // out from the song that was raced.
    const std::string song = view->currentMusic->id;
    EXPECT_EQ(TextAt(view, "Main/Title/TxtCurrentMusicName"), "♬-" + view->currentMusic->displayName());
    Frames(60);
    EXPECT_EQ(TextAt(view, "Main/Stats/Score/TxtScore"), "2,500");
    EXPECT_EQ(TextAt(view, "Main/Stats/Best/TxtBestScore"), "2,500");
    EXPECT_EQ(TextAt(view, "Main/Stats/Rhythm/TxtRhythmCount"), "33");
    EXPECT_EQ(TextAt(view, "Main/Stats/Coin/TxtCoinCount"),
              RollCounter::Format(SettlementView::CoinAmount()));
    // Together with the 60 frames above, this makes 90 frames or 1.5 s since opening.
    Frames(30);
    EXPECT_GE(DBManager::userInfo()->callInterTimes.value(),
              1);  // the interstitial at the end of the animation

    ASSERT_TRUE(Click(view, "Main/BtnLeaderboard"));
    Frames(3);
    ASSERT_TRUE(IsOpen<LeaderBoardView>());
    // The leaderboard lies over a settlement view that is still open, and Continue is then pressed
    // on that same view.
    ui->Close<LeaderBoardView>();

    ASSERT_TRUE(Click(view, "Main/BtnContinue"));
    EXPECT_EQ(GameApp::Instance()->gameMode, GameMode::default_song);
    EXPECT_EQ(MusicManager::Instance()->currentSelectMusicId(),
              MusicManager::Instance()->GetNextMusic(song)->id);
    ASSERT_TRUE(IsOpen<LoadingView>());
    // The origin still says pvp although the mode has already gone back to the song mode, so the
    // two are set independently.
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::pvp);
}

}  // namespace
}  // namespace ScreenTests
