/*
 * Checks the decisions the autoplay takes: which beats it misses, which lane it steers to and
 * which control it clicks in a view. The first two tests call AutoPlayer's static functions with
 * fixed numbers. The last one reads the shipped layout files, so renaming or moving a button in a
 * layout without changing AnswerControl fails here.
 */
#include "BuildPaths.h"
#include "app/AutoPlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

using namespace TempoDrive;

namespace {

TEST(AutoPlayerTest, MissesAreSpreadEvenlyOverTheBeats) {
    struct Case {
        double rate;
        int beats;
        int missed;
    };
    for (const Case& c : {Case{0.0, 100, 0}, Case{0.25, 100, 25}, Case{0.5, 10, 5}, Case{1.0, 7, 7}}) {
        int missed = 0;
        int longestRun = 0, run = 0;
        for (int i = 0; i < c.beats; ++i) {
            const bool miss = AutoPlayer::IsMissed(i, c.rate);
            missed += miss;
            // Length of the current unbroken series of misses; a hit sets it back to 0.
            run = miss ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
        EXPECT_EQ(missed, c.missed) << c.rate;
        // Up to one miss in two beats, no two misses need be neighbours: rate 0.5 over 10 beats
        // gives 5 single misses. At rate 1.0 all 7 beats form one run, so the limit is not
        // checked.
        if (c.rate <= 0.5) {
            EXPECT_LE(longestRun, 1) << c.rate;
        }
    }
}

TEST(AutoPlayerTest, KeepsThePickupsLaneUnlessAnObstacleStandsInIt) {
    // C++ has no zero-length arrays, so the obstacle count of 0 in the call is what says the road
    // is free.
    const float none[] = {0.0f};
    EXPECT_FLOAT_EQ(AutoPlayer::ChooseLane(3.0f, none, 0, 2.4f), 3.0f);
    const float onLane[] = {3.0f};
    EXPECT_FLOAT_EQ(AutoPlayer::ChooseLane(3.0f, onLane, 1, 2.4f), 0.0f);
    const float centreAndRight[] = {0.0f, 3.0f};
    // With 0 and 3 blocked, the only lane left of -3, 0 and 3 is -3.
    EXPECT_FLOAT_EQ(AutoPlayer::ChooseLane(0.0f, centreAndRight, 2, 2.4f), -3.0f);
    const float beside[] = {-3.0f};
    EXPECT_FLOAT_EQ(AutoPlayer::ChooseLane(0.0f, beside, 1, 2.4f), 0.0f);
}

// The views the game opens by itself during a run of races: the control the autoplay clicks in each is a
// button of the shipped layout.
TEST(AutoPlayerTest, AnswersEveryViewARunOpensWithAButtonItHas) {
    for (const char* view :
         {"SettlementView", "InfiniteSettlementView", "PVPSettlementView", "GetNewVehicleView",
          "GetInfiniteRewardView", "NetErrorView", "GamePauseView", "RecommendVehicleView", "SignView",
          "GetTreasureView", "GetCoinView", "TryPVPView", "TryInfiniteView"}) {
        SCOPED_TRACE(view);
        std::ifstream in(std::string(TEMPODRIVE_SOURCE_ASSETS) + "/UI/UIView/" + view + ".tpl");
        std::stringstream text;
        text << in.rdbuf();
        // A layout that can't be opened leaves the text empty; parse then throws and the test
        // fails.
        nlohmann::json node = nlohmann::json::parse(text.str());
        std::stringstream path(AutoPlayer::AnswerControl(view));
        for (std::string part; std::getline(path, part, '/');) {
            nlohmann::json next;
            // Walks one level of the tree for each part of the path. With no child of that name,
            // next stays null and the assertion below ends the test, naming the part.
            for (const auto& child : node.value("children", nlohmann::json::array()))
                if (child.value("name", "") == part)
                    next = child;
            ASSERT_TRUE(next.is_object()) << AutoPlayer::AnswerControl(view) << ": no " << part;
            node = next;
        }
        bool button = false;
        for (const auto& component : node.value("components", nlohmann::json::array()))
            button = button || component.value("type", "") == "Button";
        EXPECT_TRUE(button) << AutoPlayer::AnswerControl(view);
    }
}

}  // namespace
