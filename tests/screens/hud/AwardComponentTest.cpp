/*
 * Opens the lobby after setting the number of plays or wins and reads back its reward bar: which
 * vehicle is next, how many slots lead to it, how many are ticked and whether the bar shows at
 * all. The counters and flags are set before each opening, and the view is closed again after each
 * reading, so every case starts from a newly opened lobby.
 */
#include "screens/hud/AwardComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "race/bootstrap/GameData.h"
#include "screens/hud/GameView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

// The reward progress in the lobby, with the default reward list (1|7,5|12,10|11,15|17).
class AwardComponentTest : public ScreenFixture {
protected:
    struct Shown {
        int vehicle;
        int slots;
        int done;
        bool visible;
    };
    Shown Lobby() {
        GameView* view = OpenNow<GameView>();
        // EXPECT rather than ASSERT, because a fatal googletest assertion can only be used in a
        // function that returns void.
        EXPECT_NE(view, nullptr);
        Shown s{view->_awardComponent->rewardVehicleId(), 0, 0, ActiveAt(view, "Menu/Award")};
        for (int i = 1; i <= 10; ++i) {
            const std::string step = "Menu/Award/Awards/Step" + std::to_string(i);
            if (Child(view, step)->activeSelf()) {
                ++s.slots;
                s.done += Child(view, step + "/Done")->activeSelf() ? 1 : 0;
            }
        }
        ui->Close<GameView>();
        Frames(1);
        return s;
    }
};

TEST_F(AwardComponentTest, SlotsRunFromThePreviousRewardToTheNextAndTheLastRewardHidesIt) {
    struct Case {
        int plays;
        Shown expected;
    };
    // With 7 plays the last reward came at 5 and the next, vehicle 11, is due at 10, which gives
    // 10 - 5 = 5 slots with 7 - 5 = 2 ticked. From 15 plays on no reward is left.
    for (const Case c : {Case{0, {7, 1, 0, true}}, Case{1, {12, 4, 0, true}}, Case{7, {11, 5, 2, true}},
                         Case{14, {17, 5, 4, true}}, Case{15, {-1, 0, 0, false}}}) {
        SetPlays(c.plays);
        const Shown s = Lobby();
        EXPECT_EQ(s.visible, c.expected.visible) << c.plays;
        if (!c.expected.visible)
            continue;
        EXPECT_EQ(s.vehicle, c.expected.vehicle) << c.plays;
        EXPECT_EQ(s.slots, c.expected.slots) << c.plays;
        EXPECT_EQ(s.done, c.expected.done) << c.plays;
    }
}

TEST_F(AwardComponentTest, WithRewardsForWinsOnlyItCountsWinsAndANewPlayerSeesTheTemplate) {
    UseParameters(R"({"rc_fail_no_reward": "1"})");
    SetPlays(9);
    // The 9 plays would also lead to vehicle 11, but with 9 - 5 = 4 slots ticked. The 5 wins give
    // 5 - 5 = 0, so the ticked count tells which counter is used.
    DBManager::music()->succTimes.setValue(5);
    Shown s = Lobby();
    EXPECT_EQ(s.vehicle, 11);
    EXPECT_EQ(s.done, 0);

    GameData::isNewUser = true;
    s = Lobby();
    EXPECT_EQ(s.vehicle, -1);
    EXPECT_TRUE(s.visible);
}

}  // namespace
}  // namespace ScreenTests
