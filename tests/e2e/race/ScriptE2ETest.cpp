/*
 * Checks how the game is driven by a script: when its actions fire and how the run ends. Each test
 * writes a JSON list of actions into a new temporary directory, runs the game with it and reads
 * the exit reason, with the states or open views reached, from the report. No race is played
 * beforehand, so the scripts act on a new player's first race.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

TEST(ScriptE2E, AScriptClickOnAControlThatIsNotThereStopsTheRunNamingIt) {
    E2E::TempDir dir;
    dir.Write("script.json",
              R"({"actions": [{"state": "GameReadyState", "after": 1, "click": "Main/NoSuchButton",
                                              "in": "GameView"}]})");
    const E2E::RunResult run = E2E::Run(dir, {"--script", dir.File("script.json"), "--max-seconds", "120"});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("Main/NoSuchButton"), std::string::npos) << run.err;
    // Actions are numbered from 1 in the message, so the sole action of this script is action 1.
    EXPECT_NE(run.err.find("script action 1"), std::string::npos) << run.err;
    EXPECT_EQ(run.report.at("exitReason"), "script-failed");
}

TEST(ScriptE2E, AScriptAloneCanStartAndSteerARace) {
    E2E::TempDir dir;
    // Each action waits for its own state, so the drag cannot come before the touch has started
    // the race. It moves from 0.5 by 0.2 and so ends at 0.7 across.
    dir.Write("script.json", R"({"actions": [
        {"state": "GameReadyState", "after": 1, "touch": [0.5, 0.72]},
        {"state": "GameRunningState", "after": 1, "drag": {"from": [0.5, 0.72], "by": [0.2, 0], "seconds": 0.3}},
        {"state": "GameSettlementState", "after": 1, "quit": true}
    ]})");
    const E2E::RunResult run = E2E::Run(dir, {"--script", dir.File("script.json"), "--max-seconds", "400"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.report.at("exitReason"), "script-quit");
    const json& race = run.report.at("races").at(0);
    EXPECT_EQ(E2E::States(race).back(), "GameSettlementState");
}

// The launch screen goes once the first race is ready, under its lobby; a view that never showed never
// goes.
TEST(ScriptE2E, AGoneTriggerFiresOnceTheLaunchScreenHasLeftTheReadyRace) {
    E2E::TempDir dir;
    dir.Write("script.json", R"({"actions": [
        {"gone": "ReviveView", "quit": true},
        {"gone": "SplashView", "after": 0.2, "quit": true}
    ]})");
    const E2E::RunResult run = E2E::Run(dir, {"--script", dir.File("script.json"), "--max-seconds", "120"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.report.at("exitReason"), "script-quit");
    // Both actions quit, so the exit reason cannot tell which one fired. Reaching the ready state
    // shows that the run did not end at once on the ReviveView action.
    EXPECT_EQ(E2E::States(run.report.at("races").at(0)).back(), "GameReadyState");
}

TEST(ScriptE2E, TheResultViewsCloseButtonGoesHomeWithOnlyTheHomeViewAndTheToastsOpen) {
    E2E::TempDir dir;
    // Closed before the reward vehicle's pop-up of the first race covers the result.
    dir.Write("script.json", R"({"actions": [
        {"state": "GameReadyState", "after": 1, "touch": [0.5, 0.72]},
        {"view": "SettlementView", "after": 0.6, "click": "Main/BtnClose"},
        {"view": "HomeView", "after": 1, "quit": true}
    ]})");
    const E2E::RunResult run = E2E::Run(dir, {"--script", dir.File("script.json"), "--max-seconds", "400"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.report.at("exitReason"), "script-quit");
    EXPECT_EQ(run.report.at("activeScene"), "Home");
    std::vector<std::string> open = run.report.at("openViewsAtExit").get<std::vector<std::string>>();
    // Sorting makes the comparison independent of the order in which the views are listed; a
    // result view left open would still fail it.
    std::sort(open.begin(), open.end());
    EXPECT_EQ(open, (std::vector<std::string>{"HomeView", "TipsView"}));
}

}  // namespace
