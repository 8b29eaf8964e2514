/*
 * Exercises the daily sign-in pop-up against a fake wall clock, checking what each claim adds to
 * the user and vehicle stores. A test sets the wall time, opens the view, presses a claim button
 * and then reads coins, sign count, garage and analytics events. The stores keep their values
 * between openings inside one test, so every step builds on the claims before it. The time has to
 * be set before Open, because the tests expect the opened view to show the face for that day.
 */
#include "screens/reward/SignView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

// Milliseconds in a day, 86,400,000, kept 64-bit by the LL factor like the wall times it is added
// to.
constexpr int64_t kDay = 24LL * 3600 * 1000;
constexpr int64_t kMorning = 1772874303000LL;  // 2026-03-07 09:05:03 UTC

class SignViewTest : public ScreenFixture {
protected:
    // The string goes to the view as its open argument and comes back in the open_from field of
    // its events.
    SignView* Open(const char* from = "active_pop_up") {
        return OpenNow<SignView>({std::any(std::string(from))});
    }
    // Counts direct children of the Tip layer only; the name comparison yields 0 or 1, which is
    // added to the sum.
    int CoinItems() {
        int n = 0;
        Engine::Transform* tip = ui->GetLayer(NimbusFramework::UILayer::Tip);
        for (int i = 0; i < tip->childCount(); ++i)
            n += tip->GetChild(i)->gameObject()->name() == "ObjCoin";
        return n;
    }
    UserInfoDB* user() { return DBManager::userInfo(); }
};

TEST_F(SignViewTest, ThreeDaysPayAHundredCoinsThenTyreTwelveThenThreeHundredOnceADay) {
    clock().setWallStart(kMorning);
    SignView* sign = Open();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(CountEvents("ue", "ue_action", "show"), 1);
    EXPECT_TRUE(ActiveAt(sign, "Main/BtnDoubleClaim"));
    EXPECT_TRUE(ActiveAt(sign, "Main/Days/Day1/ImgSelect"));
    ASSERT_TRUE(Click(sign, "Main/BtnClaim"));
    EXPECT_FALSE(IsOpen<SignView>());
    EXPECT_EQ(user()->coin.value(), 100);
    EXPECT_EQ(user()->getCoinFromGame.value(), 100);
    EXPECT_EQ(user()->signTimes.value(), 1);
    EXPECT_EQ(CountEvents("ue", "ue_action", "click_claim"), 1);
    // Both events so far, one show and one click_claim, carry the source given to Open.
    EXPECT_EQ(CountEvents("ue", "open_from", "active_pop_up"), 2);
    Frames(2);
    EXPECT_EQ(CoinItems(), 5);  // 100 coins fly as 100 / 10, the minimum of five items

    // Later the same day: claimed face, and a claim pays nothing.
    clock().setWallStart(kMorning + 12 * 3600 * 1000);
    sign = Open("passive_pop_up");
    EXPECT_TRUE(ActiveAt(sign, "Main/ObjTips"));
    EXPECT_FALSE(ActiveAt(sign, "Main/BtnClaim"));
    EXPECT_FALSE(ActiveAt(sign, "Main/BtnDoubleClaim"));
    EXPECT_TRUE(ActiveAt(sign, "Main/Days/Day1/ImgMask"));
    // Both buttons are hidden by now, so the claim is called directly to prove that the method
    // itself refuses a second payment.
    sign->Claim(false);
    EXPECT_EQ(user()->coin.value(), 100);
    EXPECT_EQ(user()->signTimes.value(), 1);
    ui->Close<SignView>();

    // Day two: an item day has one centred claim button and no double.
    clock().setWallStart(kMorning + kDay);
    sign = Open();
    EXPECT_FALSE(ActiveAt(sign, "Main/BtnDoubleClaim"));
    auto* claim = dynamic_cast<Engine::RectTransform*>(Child(sign, "Main/BtnClaim")->transform());
    EXPECT_FLOAT_EQ(claim->anchoredPosition().x, 0.0f);
    // Capturing starts before the click, because the unlock message is logged during the claim.
    TestSupport::LogCapture log;
    ASSERT_TRUE(Click(sign, "Main/BtnClaim"));
    EXPECT_TRUE(DBManager::vehicle()->HasTyreSkin(SignView::kTyreReward));
    EXPECT_EQ(DBManager::vehicle()->GetCurrentSaveVehicleTable().tyreSkinID, SignView::kTyreReward);
    EXPECT_TRUE(
        log.Contains(LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::UnlockSucc)));
    // The tyre day adds no coins, so the balance is still the 100 from day one.
    EXPECT_EQ(user()->coin.value(), 100);

    clock().setWallStart(kMorning + 2 * kDay);
    sign = Open();
    // The mask marks days already claimed, while the selection frame marks the one on offer.
    EXPECT_TRUE(ActiveAt(sign, "Main/Days/Day2/ImgMask"));
    EXPECT_TRUE(ActiveAt(sign, "Main/Days/Day3/ImgSelect"));
    ASSERT_TRUE(Click(sign, "Main/BtnClaim"));
    // 100 from day one, nothing from day two and 300 from day three make 400.
    EXPECT_EQ(user()->coin.value(), 400);
    EXPECT_EQ(user()->signTimes.value(), 3);
    EXPECT_EQ(user()->lastSignDay.value(), UserInfoDB::DayOfYear(kMorning + 2 * kDay));
}

TEST_F(SignViewTest, TheDoubledClaimNeedsAWatchedVideo) {
    clock().setWallStart(kMorning);
    // The host now plays the video but reports it as not watched to the end.
    host().settings().videoWatched = false;
    SignView* sign = Open();
    ASSERT_TRUE(Click(sign, "Main/BtnDoubleClaim"));
    // Leaves 90 frames for the video to finish, so the checks below see its outcome and not just
    // the moment after the click.
    Frames(90);
    EXPECT_TRUE(IsOpen<SignView>());
    EXPECT_EQ(user()->coin.value(), 0);
    EXPECT_EQ(user()->signTimes.value(), 0);
    EXPECT_EQ(CountEvents("ue", "ue_action", "click_double_claim"), 1);

    host().settings().videoWatched = true;
    ASSERT_TRUE(Click(sign, "Main/BtnDoubleClaim"));  // still usable
    // The payment waits for the video, so the test polls for the view to close, for at most 120
    // frames.
    ASSERT_TRUE(FramesUntil([&] { return !IsOpen<SignView>(); }, 120));
    // Day one's 100 is doubled to 200. The whole sum is booked as game coins and the ad counter
    // stays at 0.
    EXPECT_EQ(user()->coin.value(), 200);
    EXPECT_EQ(user()->getCoinFromGame.value(), 200);
    EXPECT_EQ(user()->getCoinFromAd.value(), 0);
    EXPECT_EQ(user()->signTimes.value(), 1);
}

TEST_F(SignViewTest, RewardsAreGivenOnceEachAndAfterTheFifthNothingIsOffered) {
    struct Case {
        int signTimes;
        int coins;
        bool doubled;
    };
    // CoinReward takes the day being claimed, which is one more than the claims made: signTimes 2
    // asks for day 3 and gives 300, or 600 doubled. Days 2 and 5 give items and so 0 coins, and so
    // does any day past the fifth, as with signTimes 5 and 9.
    for (Case c : {Case{0, 100, false}, Case{0, 200, true}, Case{2, 300, false}, Case{2, 600, true},
                   Case{3, 500, false}, Case{3, 1000, true}, Case{1, 0, false}, Case{4, 0, false},
                   Case{5, 0, false}, Case{9, 0, true}})
        EXPECT_EQ(SignView::CoinReward(c.signTimes + 1, c.doubled), c.coins) << c.signTimes;

    clock().setWallStart(kMorning);
    // Four claims are already made, so this opening offers the fifth and last day.
    user()->signTimes.setValue(4);
    SignView* sign = Open();
    ASSERT_TRUE(Click(sign, "Main/BtnClaim"));
    EXPECT_TRUE(DBManager::vehicle()->HasVehicle(SignView::kVehicleReward));
    // The vehicle is not only added to the garage but also becomes the current one.
    EXPECT_EQ(DBManager::vehicle()->GetCurrentVehicleTable().id, SignView::kVehicleReward);

    // A new day alone offers nothing once five claims are made; the view shows the claimed face
    // with every day masked.
    clock().setWallStart(kMorning + kDay);
    sign = Open();
    EXPECT_TRUE(ActiveAt(sign, "Main/ObjTips"));
    EXPECT_FALSE(ActiveAt(sign, "Main/BtnClaim"));
    EXPECT_FALSE(ActiveAt(sign, "Main/BtnDoubleClaim"));
    for (int day = 1; day <= 5; ++day)
        EXPECT_TRUE(ActiveAt(sign, "Main/Days/Day" + std::to_string(day) + "/ImgMask")) << day;
}

}  // namespace
}  // namespace ScreenTests
