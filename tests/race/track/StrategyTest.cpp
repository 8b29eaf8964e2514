/*
 * Checks the coin reward against a table of worked cases, covering its limits and its rounding.
 */
#include "race/track/Strategy.h"

#include <gtest/gtest.h>

using namespace TempoDrive;

namespace {

TEST(StrategyTest, GetCoinClampsTheScoreShareAndRoundsHalvesToEven) {
    struct Case {
        int score, coin;
        float buff, ratio;
        int expected;
    };
    // The expected value is (1 + buff) x (coin + share), where the share is score x ratio held
    // between 10 and 200. The limit applies after the ratio: 0 x 0.02 is raised to 10 and not
    // scaled down again.
    const Case cases[] = {
        {100, 20, 0.5f, 1.0f, 180},   // 1.5 x (20 + 100)
        {5, 20, 0.5f, 1.0f, 45},      // the score counts as 10
        {1000, 20, 0.5f, 1.0f, 330},  // the score counts as 200
        {0, 0, 0.0f, 0.02f, 10},      // a score of 0 still pays 10
        {51, 0, 0.0f, 0.5f, 26},      // 25.5 -> 26
        {53, 0, 0.0f, 0.5f, 26},      // 26.5 -> 26
        {100, 1, 0.5f, 0.2f, 32},     // 1.5 x 21 = 31.5 -> 32
        {100, 3, 0.5f, 0.2f, 34},     // 1.5 x 23 = 34.5 -> 34
    };
    for (const Case& c : cases)
        EXPECT_EQ(Strategy::GetCoin(c.score, c.coin, c.buff, c.ratio), c.expected)
            << c.score << " " << c.coin << " " << c.buff << " " << c.ratio;
}

}  // namespace
