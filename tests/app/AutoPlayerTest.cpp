#include "app/AutoPlayer.h"

#include <gtest/gtest.h>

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
            run = miss ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
        EXPECT_EQ(missed, c.missed) << c.rate;
        if (c.rate <= 0.5) {
            EXPECT_LE(longestRun, 1) << c.rate;
        }
    }
}

TEST(AutoPlayerTest, KeepsThePickupsLaneUnlessAnObstacleStandsInIt) {
    const float none[] = {0.0f};
    EXPECT_FLOAT_EQ(AutoPlayer::ChooseLane(3.0f, none, 0, 2.4f), 3.0f);
    const float onLane[] = {3.0f};
    EXPECT_FLOAT_EQ(AutoPlayer::ChooseLane(3.0f, onLane, 1, 2.4f), 0.0f);
    const float centreAndRight[] = {0.0f, 3.0f};
    EXPECT_FLOAT_EQ(AutoPlayer::ChooseLane(0.0f, centreAndRight, 2, 2.4f), -3.0f);
    const float beside[] = {-3.0f};
    EXPECT_FLOAT_EQ(AutoPlayer::ChooseLane(0.0f, beside, 1, 2.4f), 0.0f);
}

}  // namespace
