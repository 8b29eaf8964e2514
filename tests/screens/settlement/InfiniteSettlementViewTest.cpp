/*
 * Checks the result screen of an infinite run, from the width of its distance bar to the vehicles
 * it hands out. The tests store a total distance, switch the game to infinite mode and open the
 * view. Vehicles are granted as soon as it opens, while the numbers, the bar and the reward list
 * are checked only after enough frames have run. Ownership lasts through a test, so the order in
 * which totals are settled matters.
 */
#include "screens/settlement/InfiniteSettlementView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "screens/common/RollCounter.h"
#include "screens/settlement/GetInfiniteRewardView.h"
#include "screens/settlement/SettlementView.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class InfiniteSettlementViewTest : public ScreenFixture {
protected:
    // Replaces the stored total instead of adding to it. The total and the mode must be set before
    // the view opens, because the grants and the slots are already decided when OpenNow returns.
    InfiniteSettlementView* Settle(int totalDistance) {
        DBManager::userInfo()->totalInfiniteScore.setValue(totalDistance);
        GameApp::Instance()->gameMode = GameMode::infinite;
        return OpenNow<InfiniteSettlementView>();
    }
    static bool Owns(int vehicle) { return DBManager::vehicle()->HasVehicle(vehicle); }
};

TEST_F(InfiniteSettlementViewTest, TheBarIsASmoothStepOfTheTotalTowardOneHundredThousand) {
    struct Case {
        int total;
        float width;
    };
    // The bar runs from 60 to 930, so its width is 60 + 870 * s, with s = 3t² - 2t³ and t = total
    // / 100000. For 60000, t is 0.6, s is 1.08 - 0.432 = 0.648 and the width is 623.76. Totals
    // below zero or above 100000 are held at the two ends.
    for (const Case c : {Case{0, 60.0f}, Case{50000, 495.0f}, Case{60000, 623.76f}, Case{100000, 930.0f},
                         Case{250000, 930.0f}, Case{-10, 60.0f}})
        EXPECT_NEAR(InfiniteSettlementView::ProgressWidth(c.total), c.width, 0.01f) << c.total;
}

TEST_F(InfiniteSettlementViewTest, ReachedRewardsAreGrantedAndListedAfterTheBarAndTheNextShowsItsSlot) {
    // The score of this run is kept apart from the stored total: 4,321 must appear as score and
    // best score, while the distance text shows 60,000.
    GameData::score = 4321;
    GameData::pickUpRhythmCount = 80;
    const int coinsBefore = DBManager::userInfo()->coin.value();
    const std::string before = MusicManager::Instance()->currentSelectMusicId();
    InfiniteSettlementView* view = Settle(60000);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(MusicManager::Instance()->currentSelectMusicId(), before);  // the next song is selected

    EXPECT_TRUE(Owns(16));
    EXPECT_TRUE(Owns(18));
    EXPECT_FALSE(Owns(19));
    // The list holds only what this opening granted, in ascending distance. The third reward needs
    // 90000, so at 60000 its slot is the one still shown.
    EXPECT_EQ(view->m_GetRewardList, (std::vector<int>{16, 18}));
    EXPECT_FALSE(ActiveAt(view, "Main/Progress/Rewards/ObjInfinite1"));
    EXPECT_FALSE(ActiveAt(view, "Main/Progress/Rewards/ObjInfinite2"));
    ASSERT_TRUE(ActiveAt(view, "Main/Progress/Rewards/ObjInfinite3"));
    EXPECT_EQ(TextAt(view, "Main/Progress/Rewards/ObjInfinite3/TxtDistance"), "90000M");
    EXPECT_FALSE(IsOpen<GetInfiniteRewardView>());

    // Sixty frames are one second, which covers the 0.35 + 0.5 = 0.85 s until the bar has stopped.
    Frames(60);  // the roll starts at 0.35 s and the bar takes 0.5 s
    EXPECT_EQ(TextAt(view, "Main/Title/TxtTitleScore"), "4,321");
    EXPECT_EQ(TextAt(view, "Main/Stats/Best/TxtBestScore"), "4,321");
    EXPECT_EQ(TextAt(view, "Main/Stats/Rhythm/TxtRhythm"), "80");
    EXPECT_EQ(TextAt(view, "Main/Progress/TxtDistance"), "60,000");
    const int coins = SettlementView::CoinAmount();
    EXPECT_EQ(TextAt(view, "Main/Stats/Gold/TxtGold"), RollCounter::Format(coins));
    // The balance was read before the view opened, so this holds only if the coins are paid
    // exactly once, and in the same amount as the text shows.
    EXPECT_EQ(DBManager::userInfo()->coin.value(), coinsBefore + coins);
    EXPECT_EQ(DBManager::userInfo()->bestInfiniteScore.value(), 4321);
    EXPECT_NEAR(view->m_TrsProgress->sizeDelta().x, 623.76f, 0.5f);
    EXPECT_FLOAT_EQ(view->m_TrsProgress->sizeDelta().y, 27.0f);

    // The reward view was still closed right after opening. These extra frames give it time to
    // appear once the bar is full.
    Frames(3);
    ASSERT_TRUE(IsOpen<GetInfiniteRewardView>());
    GetInfiniteRewardView* rewards = ui->Get<GetInfiniteRewardView>();
    EXPECT_EQ(rewards->_rewardVehicles, (std::vector<int>{16, 18}));
    EXPECT_EQ(rewards->rowCount(), 2);
    EXPECT_FALSE(ActiveAt(rewards, "Main/Items/Item"));
    ASSERT_TRUE(Click(rewards, "Main/BtnGetAllReward"));
    EXPECT_FALSE(IsOpen<GetInfiniteRewardView>());
    EXPECT_EQ(DBManager::vehicle()->equipedVehicleID.value(), 1);  // granted, not equipped
}

TEST_F(InfiniteSettlementViewTest, SlotsFollowTheTotal) {
    struct Case {
        int total;
        int shownSlot;  // 0: none
        std::vector<int> granted;
    };
    // In this order: vehicle 16 comes with the 30000 case, so 95000 adds only the other two.
    for (const Case& c : {Case{0, 1, {}}, Case{30000, 2, {16}}, Case{95000, 0, {18, 19}}}) {
        InfiniteSettlementView* view = Settle(c.total);
        ASSERT_NE(view, nullptr);
        // A shownSlot of 0 equals none of the slots 1 to 3, so the 95000 case expects all three to
        // be hidden.
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(ActiveAt(view, "Main/Progress/Rewards/ObjInfinite" + std::to_string(slot)),
                      slot == c.shownSlot)
                << c.total << " slot " << slot;
        EXPECT_EQ(view->m_GetRewardList, c.granted) << c.total;
        // The view has to be closed before the next case, so that Settle opens it afresh and reads
        // the new total.
        ui->CloseAll();
        Frames(1);
    }
    // Owned rewards are not granted twice.
    InfiniteSettlementView* again = Settle(95000);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->m_GetRewardList.empty());
    // The wait outlasts the bar, so a closed reward view means there was nothing to list, not that
    // it was too early.
    Frames(60);
    EXPECT_FALSE(IsOpen<GetInfiniteRewardView>());
}

TEST_F(InfiniteSettlementViewTest, NextStartsASongRaceAndReturnGoesHome) {
    ui->PreLoad<LoadingView>({});
    InfiniteSettlementView* view = Settle(0);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Click(view, "Main/BtnNextMusic"));
    // Settle left the mode at infinite, so the button itself must have switched it back.
    EXPECT_EQ(GameApp::Instance()->gameMode, GameMode::default_song);
    ASSERT_TRUE(IsOpen<LoadingView>());
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::winnext);
}

}  // namespace
}  // namespace ScreenTests
