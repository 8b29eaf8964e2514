/*
 * Covers three offers: a vehicle offer that closes by itself, a gift pack of coins, music and a
 * vehicle, and the announcement of a new car. Vehicle ids go in as std::any arguments on opening,
 * and the effects are read back from the user and vehicle databases and from the recorded events.
 * The offer's countdown text follows game time while its closing does not, so that view is run
 * once paused and once at normal speed.
 */
#include "screens/recommend/RecommendVehicleView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "data/vehicle/VehicleTable.h"
#include "engine/core/Time.h"
#include "screens/recommend/NewCarRecommendView.h"
#include "screens/recommend/RecommendMusicView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class RecommendViewsTest : public ScreenFixture {};

TEST_F(RecommendViewsTest, TheVehicleOfferCountsDownOncePerSecondAndClosesAtFiveSecondsEvenWhilePaused) {
    Engine::Time::setTimeScale(0.0f);
    RecommendVehicleView* offer = OpenNow<RecommendVehicleView>({std::any(7)});
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_VehicleID, 7);
    EXPECT_EQ(offer->m_autoCloseTime, 5);
    std::vector<std::string> shown;
    // The limit of 360 frames ends the loop if the offer never closes. IsOpen is tested before
    // each read, so the pointer is used only while the view is open.
    for (int frame = 0; frame < 6 * 60 && IsOpen<RecommendVehicleView>(); ++frame) {
        const std::string text = TextAt(offer, "Main/TxtAutoClose");
        // Keeps a text only when it differs from the last one, so a second of identical frames
        // becomes one entry and the list shows the order of steps.
        if (!text.empty() && (shown.empty() || shown.back() != text))
            shown.push_back(text);
        Frames(1);
    }
    // The time scale outlives the view, so it goes back to normal before the second run.
    Engine::Time::setTimeScale(1.0f);
    EXPECT_FALSE(IsOpen<RecommendVehicleView>());
    // The counter runs on game time, so while paused only its first step shows; the close does not wait.
    ASSERT_FALSE(shown.empty());
    // The view starts with 5 in m_autoCloseTime, but the first text shown already has one second
    // taken off.
    EXPECT_EQ(shown[0], "Closing in 4s");

    offer = OpenNow<RecommendVehicleView>({std::any(7)});
    shown.clear();
    for (int frame = 0; frame < 6 * 60 && IsOpen<RecommendVehicleView>(); ++frame) {
        const std::string text = TextAt(offer, "Main/TxtAutoClose");
        if (!text.empty() && (shown.empty() || shown.back() != text))
            shown.push_back(text);
        Frames(1);
    }
    // The exact list proves that no second is skipped, repeated or shown out of order.
    EXPECT_EQ(shown, (std::vector<std::string>{"Closing in 4s", "Closing in 3s", "Closing in 2s",
                                               "Closing in 1s", "Closing in 0s"}));
    EXPECT_FALSE(IsOpen<RecommendVehicleView>());

    offer = OpenNow<RecommendVehicleView>({std::any(7)});
    ASSERT_TRUE(Click(offer, "Main/BtnCancel"));
    EXPECT_FALSE(IsOpen<RecommendVehicleView>());
    EXPECT_FALSE(DBManager::vehicle()->HasVehicle(7));  // an offer is never a purchase
}

TEST_F(RecommendViewsTest, TheGiftPackOffersVehicleTwelveUnlessOwnedAndEachPartCanBeTakenAlone) {
    RecommendMusicView* gift = OpenNow<RecommendMusicView>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->_recommendMusicPackageData.vehicleID, 12);
    EXPECT_EQ(gift->_recommendMusicPackageData.coinCount, 2000);
    EXPECT_FALSE(gift->_recommendMusicPackageData.musicID.empty());
    EXPECT_EQ(TextAt(gift, "Main/TxtCoinCount"), "2000");
    ASSERT_TRUE(Click(gift, "Main/BtnGetCoin"));
    EXPECT_EQ(DBManager::userInfo()->coin.value(), 2000);
    // Gift coins raise the balance but count neither as earned in a race nor as paid by an advert.
    EXPECT_EQ(DBManager::userInfo()->getCoinFromGame.value() + DBManager::userInfo()->getCoinFromAd.value(),
              0);
    EXPECT_FALSE(IsOpen<RecommendMusicView>());

    // With vehicle 12 owned, the pack must fall back to some vehicle the player does not have yet.
    DBManager::vehicle()->UnlockVehicle(12, false);
    gift = OpenNow<RecommendMusicView>();
    EXPECT_NE(gift->_recommendMusicPackageData.vehicleID, 12);
    EXPECT_FALSE(DBManager::vehicle()->HasVehicle(gift->_recommendMusicPackageData.vehicleID));
    ASSERT_TRUE(Click(gift, "Main/BtnGetAll"));
    // Taking everything does not have to close the view at once; it gets up to 120 frames, or two
    // seconds.
    ASSERT_TRUE(FramesUntil([&] { return !IsOpen<RecommendMusicView>(); }, 120));
    // The first pack paid 2000 and this one pays 2000 more, so the balance also shows that the
    // coins were not paid twice.
    EXPECT_EQ(DBManager::userInfo()->coin.value(), 4000);

    // Owning every vehicle keeps vehicle 12 on offer.
    for (const VehicleTable& vehicle : DBManager::vehicle()->GetAllVehicleTable(false))
        DBManager::vehicle()->UnlockVehicle(vehicle.id, false);
    gift = OpenNow<RecommendMusicView>();
    EXPECT_EQ(gift->_recommendMusicPackageData.vehicleID, 12);
}

TEST_F(RecommendViewsTest, TheNewCarAnnouncementUnlocksAndEquipsItsVehicle) {
    NewCarRecommendView* news = OpenNow<NewCarRecommendView>({std::any(11)});
    ASSERT_NE(news, nullptr);
    // Checked before any button is pressed: opening the view is what unlocks and equips the
    // vehicle, and confirming only closes it.
    EXPECT_TRUE(DBManager::vehicle()->HasVehicle(11));
    EXPECT_EQ(DBManager::vehicle()->GetCurrentVehicleTable().id, 11);
    EXPECT_EQ(CountEvents("panel_show_event", "scene", "gift01"), 1);
    bool confirmed = false;
    // The callback captures a local by reference, which holds because the view is closed before
    // the test ends.
    news->onConfirm = [&] { confirmed = true; };
    ASSERT_TRUE(Click(news, "Main/BtnConfirm"));
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(IsOpen<NewCarRecommendView>());
    EXPECT_EQ(CountEvents("click_event", "scene", "gift01"), 1);
}

}  // namespace
}  // namespace ScreenTests
