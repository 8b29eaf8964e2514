/*
 * Settles finished races and checks what is paid and recorded. A test sets the race result in
 * GameData, then enters the settlement state on a fresh machine, and reads the effects from the
 * user and song stores. Stores and race data are set up anew for each test, but within a test they
 * carry over from one settlement to the next, which is how streaks and totals are checked.
 */
#include "race/state/GameSettlementState.h"

#include <gtest/gtest.h>

#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/state/GameFSM.h"
#include "race/track/Strategy.h"
#include "tests/data/store/StoreFixture.h"

using namespace TempoDrive;

namespace {

class GameSettlementStateTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
        GameData::Reset();
    }
    // One settlement of a race in this mode.
    int Settle(GameMode mode) {
        GameApp::Instance()->gameMode = mode;
        GameFSM fsm;
        fsm.ChangeStatus<GameSettlementState>();
        return fsm.GetState<GameSettlementState>()->m_CoinCount;
    }
    static UserInfoDB& User() { return *DBManager::userInfo(); }
    static MusicDB& Songs() { return *DBManager::music(); }
};

TEST_F(GameSettlementStateTest, PaysTheCoinFormulaAndRecordsAWonOrLostSong) {
    const std::string song = MusicManager::Instance()->currentSelectMusicId();
    // Clears the new-user flag so that this test covers an ordinary player; the first settlement
    // of a new user has its own test below.
    User().isNewUser.setValue(false);

    GameData::score = 1234;
    GameData::isWin = true;
    const int coins = Settle(GameMode::default_song);
    EXPECT_EQ(coins, Strategy::GetCoin(1234, 0, 0.0f, 0.02f));
    // The balance and the total earned from races both equal this one payment, so both started at
    // zero.
    EXPECT_EQ(User().coin.value(), coins);
    EXPECT_EQ(User().getCoinFromGame.value(), coins);
    EXPECT_EQ(Songs().succTimes.value(), 1);
    EXPECT_EQ(Songs().GetMusicPlayCount(song), 1);
    EXPECT_FALSE(Songs().GetMusicPlayInfo(song).FirstPlay);
    EXPECT_EQ(User().mapSkinSwitchCounter.value(), 1);

    GameData::score = 0;
    // Set again before each settlement, so no run depends on the flag left by the previous one.
    GameData::isWin = false;
    EXPECT_EQ(Settle(GameMode::default_song), 10) << "a score of 0 still pays the floor of 10";
    GameData::isWin = false;
    Settle(GameMode::default_song);
    EXPECT_EQ(Songs().failTimes.value(), 2);
    EXPECT_EQ(Songs().GetMusicPlayInfo(song).continueFailCount, 2);
    GameData::isWin = true;
    Settle(GameMode::default_song);
    // The win clears the streak of two losses but leaves the total of failures alone; the
    // successes now count the first win and this one.
    EXPECT_EQ(Songs().GetMusicPlayInfo(song).continueFailCount, 0);
    EXPECT_EQ(Songs().succTimes.value(), 2);
}

TEST_F(GameSettlementStateTest, TheFirstSettlementEndsTheNewUserAndInfiniteRunsCountNoSongResult) {
    ASSERT_TRUE(User().isNewUser.value());
    GameData::isWin = false;
    Settle(GameMode::infinite);
    EXPECT_FALSE(User().isNewUser.value());
    // The loss above would have raised failTimes in a normal song race; in infinite mode neither
    // counter moves.
    EXPECT_EQ(Songs().failTimes.value(), 0);
    EXPECT_EQ(Songs().succTimes.value(), 0);
}

TEST_F(GameSettlementStateTest, APvpTieIsAWin) {
    struct Case {
        int player, competitor;
        bool win;
    };
    for (const Case& c : {Case{300, 300, true}, Case{301, 300, true}, Case{299, 300, false}}) {
        // Starts from the opposite of the expected result, so the check passes only if the
        // settlement itself derives the winner from the two scores.
        GameData::isWin = !c.win;
        GameData::pvpData.playerScore = c.player;
        GameData::pvpData.competitorScore = c.competitor;
        Settle(GameMode::pvp);
        EXPECT_EQ(GameData::isWin, c.win) << c.player << " against " << c.competitor;
    }
}

}  // namespace
