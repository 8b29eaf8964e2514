#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

TEST(BadInputE2E, AWrongOptionOrInputFileIsNamedAndTheRunDoesNotStart) {
    E2E::TempDir dir;
    dir.Write("bad-script.json", R"({"actions": [{"at": 1, "touch": [0.5, 0.5]}, {"at": 2, "wave": true}]})");
    dir.Write("bad-host.json", R"({"videoReady": "sometimes"})");
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        {{"--mode", "arcade"}, "--mode"},
        {{"--races", "-1"}, "--races"},
        {{"--script", dir.File("bad-script.json")}, "action 2"},
        {{"--script", dir.File("missing.json")}, "missing.json"},
        {{"--sdk-settings", dir.File("bad-host.json")}, "--sdk-settings"},
        {{"--sdk", "noSuchSetting=1"}, "--sdk"},
    };
    for (const Case& c : cases) {
        const E2E::RunResult run = E2E::Run(dir, c.args);
        EXPECT_EQ(run.status, 2) << c.args.front();
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_TRUE(run.report.is_null()) << "no run, no report";
    }
}

TEST(BadInputE2E, ASongWhoseAudioCannotLoadShowsTheNetworkErrorAndItsRetryPlaysAnother) {
    E2E::TempDir dir;
    // A packaged song replaced by bytes that are not audio, searched before the real one.
    dir.Write("broken/GLOBAL/HOT01.mp3", std::string(4096, 'x'));
    const E2E::RunResult run = E2E::Run(dir, {"--autoplay", "--song", "HOT01", "--races", "1", "--asset-root",
                                              dir.File("broken"), "--max-seconds", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json& races = run.report.at("races");
    ASSERT_GE(races.size(), 2u);
    const json& failed = races[0];
    EXPECT_EQ(failed.at("song"), "HOT01");
    EXPECT_EQ(E2E::States(failed), std::vector<std::string>{"GameLoadState"});
    EXPECT_EQ(E2E::ViewCount(failed, "NetErrorView"), 1);
    const json& last = races.back();
    EXPECT_NE(last.at("song"), "HOT01");
    EXPECT_EQ(E2E::States(last).back(), "GameSettlementState");
}

}  // namespace
