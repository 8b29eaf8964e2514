/*
 * Follows coins from a watched video to the lobby: the offer pays the user database, coins fly
 * across the Tip layer and the lobby counter rolls up to the new balance. The host's settings
 * decide whether the video counts as watched and when it answers, which lets the failing paths run
 * too. The last test calls PlayFlyItem directly to check how many items a quantity produces and
 * that they are gone after landing.
 */
#include "screens/reward/GetCoinView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameConfig.h"
#include "screens/common/CoinComponent.h"
#include "screens/common/FlyItemComponent.h"
#include "screens/hud/GameView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class GetCoinViewTest : public ScreenFixture {
protected:
    // Looks only at direct children of the Tip layer and matches by object name, so other objects
    // on that layer are not counted.
    int TipItems(const std::string& name) {
        int n = 0;
        Engine::Transform* tip = ui->GetLayer(NimbusFramework::UILayer::Tip);
        for (int i = 0; i < tip->childCount(); ++i)
            if (tip->GetChild(i)->gameObject()->name() == name)
                ++n;
        return n;
    }
    UserInfoDB* user() { return DBManager::userInfo(); }
};

TEST_F(GetCoinViewTest, AWatchedVideoPaysTwoHundredFromAdvertsFliesTwentyCoinsAndRollsTheLobbyCounter) {
    GameView* lobby = OpenNow<GameView>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(TextAt(lobby, "Menu/TopBar/Coin/TxtCoinCount"), "0");

    // The counter's button opens the offer with its own scene.
    ASSERT_TRUE(Click(lobby, "Menu/TopBar/Coin/BtnBuyCoin"));
    ASSERT_TRUE(FramesUntil([&] { return IsOpen<GetCoinView>(); }, 10));
    GetCoinView* offer = ui->Get<GetCoinView>();
    EXPECT_EQ(offer->_enterTypeStr, "coin_initiative_show");
    EXPECT_EQ(TextAt(offer, "Main/TxtGetCoinCount"), "+200");
    EXPECT_EQ(CountEvents("ue", "scene", "coin_initiative_show"), 1);

    // Properties may already have been sent while the views opened, so the test compares with this
    // count instead of a fixed number.
    const int properties = host().CallCount("setUserProperty");
    ASSERT_TRUE(Click(offer, "Main/BtnGetCoin"));
    EXPECT_EQ(CountEvents("ue", "ue_action", "video_click"), 1);
    ASSERT_TRUE(FramesUntil([&] { return !IsOpen<GetCoinView>(); }, 120));
    EXPECT_EQ(user()->coin.value(), 200);
    // The coins must be booked as advert income only; the sum for coins from races stays at zero.
    EXPECT_EQ(user()->getCoinFromAd.value(), 200);
    EXPECT_EQ(user()->getCoinFromGame.value(), 0);
    EXPECT_EQ(CountEvents("obtain", "scene", "coinshop"), 1);
    EXPECT_EQ(CountEvents("obtain", "num", "200"), 1);
    EXPECT_EQ(host().CallCount("setUserProperty"), properties + 1);  // usercoin_num_buy

    Frames(2);  // the coin template arrives
    EXPECT_EQ(TipItems("ObjCoin"), 20);
    // Halfway the counter is between the old and the new balance; after 1 s it shows the new one.
    Frames(30);
    // std::stoi stops at a comma, which does no harm here because values below 1,000 have no
    // separator.
    const int midway = std::stoi(TextAt(lobby, "Menu/TopBar/Coin/TxtCoinCount"));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 200);
    Frames(90);
    EXPECT_EQ(TextAt(lobby, "Menu/TopBar/Coin/TxtCoinCount"), "200");
    EXPECT_EQ(TipItems("ObjCoin"), 0);

    // Any later change of the balance rolls it too, in the one number format of every view.
    user()->GetCoin(1800, E_GetMethod::Game);
    // 70 frames is just over the one second that the counter takes to roll from 200 to 2,000.
    Frames(70);
    EXPECT_EQ(TextAt(lobby, "Menu/TopBar/Coin/TxtCoinCount"), "2,000");
}

TEST_F(GetCoinViewTest, AVideoThatFailsOrNeverAnswersChangesNothingAndTheOfferStaysUsable) {
    // The order matters for the close count below: the unwatched case runs first and the silent
    // one second.
    for (bool neverAnswers : {false, true}) {
        SCOPED_TRACE(neverAnswers ? "never answers" : "not watched");
        if (neverAnswers) {
            host().settings().videoWatched = true;
            // An hour's delay lies far beyond the 120 frames run here, so no answer arrives even
            // though the video is set as watched.
            host().settings().answerDelay = 3600.0f;
        } else {
            host().settings().videoWatched = false;
        }
        GetCoinView* offer = OpenNow<GetCoinView>({std::any(std::string("coin_not_enough_song_show"))});
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(Click(offer, "Main/BtnGetCoin"));
        Frames(120);
        EXPECT_TRUE(IsOpen<GetCoinView>());
        // No coins may be paid before the host confirms the video, whether it refuses or stays
        // silent.
        EXPECT_EQ(user()->coin.value(), 0);
        EXPECT_EQ(TipItems("ObjCoin"), 0);
        ASSERT_TRUE(Click(offer, "Main/BtnGetCoin"));  // asking again still works
        ASSERT_TRUE(Click(offer, "Main/BtnClose"));
        EXPECT_FALSE(IsOpen<GetCoinView>());
        // Events are not cleared between the two passes, so the count grows from 1 to 2.
        EXPECT_EQ(CountEvents("ue", "ue_action", "close_click"), neverAnswers ? 2 : 1);
    }
    EXPECT_EQ(user()->coin.value(), 0);
    EXPECT_EQ(CountEvents("obtain", "scene", "coinshop"), 0);
}

TEST_F(GetCoinViewTest, FlyingItemsFollowTheQuantityAndAreAllDestroyedOnLanding) {
    struct Case {
        int quantity;
        int items;
    };
    // One item per ten units, kept between 5 and 30: 200 gives 20 and 100 gives 10, while 20 would
    // give 2 and is raised to 5, and 1000 would give 100 and is cut to 30. Zero still shows 5.
    for (Case c : {Case{200, 20}, Case{100, 10}, Case{20, 5}, Case{0, 5}, Case{1000, 30}}) {
        SCOPED_TRACE(c.quantity);
        ui->PlayFlyItem(c.quantity, AssetName::prefab_objKey, glm::vec3(0.0f),
                        GameConfig::coin_fly_target_pos);
        Frames(2);
        EXPECT_EQ(TipItems("ObjKey"), c.items);
        // Two seconds is enough for the items to land; any left over would also spoil the count of
        // the next case.
        Frames(120);
        EXPECT_EQ(TipItems("ObjKey"), 0);
    }
}

}  // namespace
}  // namespace ScreenTests
