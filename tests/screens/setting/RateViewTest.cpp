/*
 * Checks the star rating pop-up, where the number of stars decides how the reward is paid. A low
 * rating pays after a short delay and closes the view, giving a vehicle or, if that is already
 * owned, coins. Five stars raise a flag on GameApp and hold the reward back. The timing is
 * followed in unscaled time, so the tests wait by that clock and not by a number of frames.
 */
#include "screens/setting/RateView.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "race/bootstrap/GameApp.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class RateViewTest : public ScreenFixture {
protected:
    // Runs frames until seconds of unscaled time have passed.
    void Wait(double seconds) {
        // The wait ends on the first frame at or past the target, so it can run over by up to one
        // frame.
        const double until = Engine::Time::unscaledTime() + seconds;
        while (Engine::Time::unscaledTime() < until)
            Frames(1);
    }
    float Fill(RateView* view) {
        return Child(view, "Main/Stars/RateStars")->GetComponent<Engine::Image>()->fillAmount();
    }
};

TEST_F(RateViewTest, ThreeStarsGiveVehicle31AfterHalfASecondOrCoinsWhenOwned) {
    VehicleDB& garage = *DBManager::vehicle();
    UserInfoDB& user = *DBManager::userInfo();
    ASSERT_FALSE(garage.HasVehicle(RateView::kRewardVehicle));
    const int coins = user.coin.value();

    auto* view = OpenNow<RateView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(Fill(view), RateView::kStartFill);
    EXPECT_EQ(view->starBtns.size(), 5u);
    ASSERT_TRUE(Click(view, "Main/BtnRateParent/BtnStar3"));
    EXPECT_EQ(CountEvents("ue", "ue_action", "rate_click3"), 1);
    // At 0.3 seconds the stars are already filled but the half-second delay is still running; the
    // next wait brings the total to 0.7.
    Wait(0.3);
    EXPECT_FLOAT_EQ(Fill(view), 0.59f);
    EXPECT_FALSE(garage.HasVehicle(RateView::kRewardVehicle)) << "paid only after half a second";
    Wait(0.4);
    EXPECT_TRUE(garage.HasVehicle(RateView::kRewardVehicle));
    EXPECT_EQ(garage.equipedVehicleID.value(), RateView::kRewardVehicle);
    EXPECT_EQ(user.coin.value(), coins);
    EXPECT_FALSE(IsOpen<RateView>());

    // The first rating left the vehicle in the garage, so this one, with a single star, takes the
    // coin branch.
    view = OpenNow<RateView>();
    ASSERT_TRUE(Click(view, "Main/BtnRateParent/BtnStar1"));
    Wait(0.8);
    EXPECT_EQ(user.coin.value(), coins + RateView::kRewardCoins);
}

TEST_F(RateViewTest, FiveStarsSendToTheReviewPageAndPayOnlyOnReturn) {
    auto* view = OpenNow<RateView>();
    ASSERT_TRUE(Click(view, "Main/BtnRateParent/BtnStar5"));
    // A full second is twice the delay of a low rating, so a payment on that path would have shown
    // by now.
    Wait(1.0);
    EXPECT_FLOAT_EQ(Fill(view), 1.0f);
    EXPECT_TRUE(GameApp::Instance()->isTriggerRate);
    EXPECT_FALSE(DBManager::vehicle()->HasVehicle(RateView::kRewardVehicle));
    EXPECT_TRUE(IsOpen<RateView>());

    ASSERT_TRUE(Click(view, "Main/BtnClose"));
    EXPECT_FALSE(IsOpen<RateView>());
    EXPECT_EQ(CountEvents("ue", "ue_action", "close_click"), 1);
}

}  // namespace
}  // namespace ScreenTests
