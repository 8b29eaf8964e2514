/*
 * Runs the game in its infinite and PvP modes and checks the report of the single race each run
 * drives: the states passed through, the views shown and the outcome. Both tests continue on a
 * data folder in which the fixture has already played one ordinary race.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

// GoogleTest builds a new fixture for each test, so each has its own folder and neither sees the
// other's saves. A failed assertion in SetUp skips the test body.
class ModesE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(E2E::Run(dir, {"--autoplay", "--races", "1", "--max-seconds", "400"}, "first.json").status,
                  0);
    }
    E2E::TempDir dir;
};

TEST_F(ModesE2E, InfiniteChainsSongsAtRisingSpeedAndEndsOnlyThroughADeclinedRevive) {
    // Clean driving for three songs, then into every obstacle.
    const E2E::RunResult run =
        E2E::Run(dir, {"--autoplay", "--mode", "infinite", "--races", "1", "--crash", "all", "--crash-from",
                       "420", "--revive", "decline", "--max-seconds", "1200"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json& race = run.report.at("races").at(0);
    EXPECT_EQ(race.at("mode"), "infinite");
    const json& songs = race.at("songs");
    // Stops the test here if fewer than three songs were played, since the checks below index up
    // to songs[2].
    ASSERT_GE(songs.size(), 3u) << race.dump();
    EXPECT_NEAR(songs[0].at("speed").get<double>(), 1.05, 1e-4);
    EXPECT_NEAR(songs[1].at("speed").get<double>(), 1.07, 1e-4);
    EXPECT_NEAR(songs[2].at("speed").get<double>(), 1.14, 1e-4);
    EXPECT_NE(songs[0].at("id"), songs[1].at("id"));
    const std::vector<std::string> states = E2E::States(race);
    EXPECT_EQ(std::count(states.begin(), states.end(), "GameEndState"), 0);
    // Three songs have two changes between them; more songs may follow before the crash, so this
    // is a lower bound.
    EXPECT_GE(std::count(states.begin(), states.end(), "GameInterludeState"), 2);
    EXPECT_EQ(states.back(), "GameSettlementState");
    EXPECT_EQ(E2E::ViewCount(race, "ReviveView"), 1);
    EXPECT_EQ(E2E::ViewCount(race, "InfiniteSettlementView"), 1);
    // The infinite result view takes the place of the ordinary one, so the latter must not appear
    // as well.
    EXPECT_EQ(E2E::ViewCount(race, "SettlementView"), 0);
    EXPECT_EQ(race.at("outcome"), "loss");
    EXPECT_GT(race.at("effectiveDistance").get<int>(), 0);
}

TEST_F(ModesE2E, PvpEndsWithThePvpResultAndItsOutcomeFollowsTheScores) {
    const E2E::RunResult run = E2E::Run(
        dir, {"--autoplay", "--mode", "pvp", "--song", "HOT01", "--races", "1", "--max-seconds", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json& race = run.report.at("races").at(0);
    EXPECT_EQ(race.at("mode"), "pvp");
    EXPECT_EQ(E2E::States(race),
              (std::vector<std::string>{"GameLoadState", "GameReadyState", "GameRunningState", "GameEndState",
                                        "GameSettlementState"}));
    EXPECT_EQ(E2E::ViewCount(race, "PVPSettlementView"), 1);
    EXPECT_EQ(E2E::ViewCount(race, "SettlementView"), 0);
    ASSERT_TRUE(race.contains("pvp"));
    const int player = race.at("pvp").at("player").get<int>();
    const int competitor = race.at("pvp").at("competitor").get<int>();
    // With a competitor at zero the player would win at any score, and the outcome check below
    // would prove little.
    EXPECT_GT(competitor, 0);
    // A tie goes to the player: 500 against 500 is a win.
    EXPECT_EQ(race.at("outcome"), player >= competitor ? "win" : "loss");
}

}  // namespace
