/*
 * Crashes an autoplayed race on purpose and checks what happens when the lives run out. The
 * fixture first plays one race in a temporary directory, and each test then starts the game again
 * there, so it runs on the save of a player who has already raced. The checks read the JSON report
 * of that second run.
 */
#include <gtest/gtest.h>

#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

// The limits are inclusive and tried from the top: 0.6 gives 2, 0.59 gives 1 and anything under
// 0.3 gives 0.
int StarsAt(double progress) {
    return progress >= 0.99 ? 3 : progress >= 0.6 ? 2 : progress >= 0.3 ? 1 : 0;
}

// The first race of a new player has no obstacles: every crash test starts after it.
class ReviveE2E : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no crash test runs
        // without the first race behind it.
        ASSERT_EQ(E2E::Run(dir, {"--autoplay", "--races", "1", "--max-seconds", "400"}, "first.json").status,
                  0);
    }
    E2E::TempDir dir;
};

TEST_F(ReviveE2E, TheLastLifeOpensTheReviveViewPausedAWatchedVideoRevivesADeclineLoses) {
    const E2E::RunResult run =
        E2E::Run(dir, {"--autoplay", "--song", "HOT01", "--races", "1", "--crash", "all", "--revive",
                       "accept", "--max-revives", "1", "--max-seconds", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json& race = run.report.at("races").at(0);
    // With --max-revives 1 the offer is accepted once, so the second ReviveView is the one
    // declined.
    ASSERT_EQ(E2E::ViewCount(race, "ReviveView"), 2) << race.at("views").dump();
    for (const auto& view : race.at("views"))
        if (view.at("view") == "ReviveView") {
            EXPECT_TRUE(view.at("racePaused").get<bool>());
        }
    // Two lives lost, a revive with one, and that one lost too.
    EXPECT_EQ(race.at("crashes"), 3);
    ASSERT_EQ(race.at("reviveRecords").size(), 1u);
    const json& revive = race.at("reviveRecords")[0];
    EXPECT_EQ(revive.at("lives"), 1);
    EXPECT_NEAR(revive.at("invincibleSeconds").get<double>(), 3.0, 0.05);
    EXPECT_EQ(race.at("outcome"), "loss");
    const std::vector<std::string> states = E2E::States(race);
    EXPECT_EQ(states.back(), "GameSettlementState");
    EXPECT_EQ(states[states.size() - 2], "GameRunningState") << "a declined revive settles from the run";
    EXPECT_EQ(E2E::ViewCount(race, "SettlementView"), 1);
    EXPECT_EQ(race.at("stars").get<int>(), StarsAt(race.at("progress").get<double>()));
    EXPECT_EQ(run.report.at("saved").at("TempoDrive_failTimes"), 1);
}

TEST_F(ReviveE2E, AVideoThatIsNotWatchedRevivesNothingAndTheCancelSettles) {
    const E2E::RunResult run =
        E2E::Run(dir, {"--autoplay", "--song", "HOT01", "--races", "1", "--crash", "all", "--revive",
                       "accept", "--sdk", "videoWatched=false", "--max-seconds", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json& race = run.report.at("races").at(0);
    // The unwatched video and the cancel both happen in the same view, so one opening is counted.
    EXPECT_EQ(E2E::ViewCount(race, "ReviveView"), 1);
    EXPECT_EQ(race.at("revives"), 0);
    EXPECT_EQ(race.at("lives"), 0);
    EXPECT_EQ(race.at("outcome"), "loss");
}

}  // namespace
