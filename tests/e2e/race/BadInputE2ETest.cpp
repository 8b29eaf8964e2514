/*
 * Runs the game as a separate process with wrong options, broken songs and a locked or damaged
 * data folder, then checks its exit status, error output and JSON report. Status 2 with no report
 * means that the run was refused; status 0 comes with a report whose races list the states and
 * views they went through. Each test has its own temporary folder, and successive runs in one test
 * share it, so a later run meets the data that an earlier one left.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "BuildPaths.h"
#include "engine/platform/FolderLock.h"
#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

TEST(BadInputE2E, AWrongOptionOrInputFileIsNamedAndTheRunDoesNotStart) {
    E2E::TempDir dir;
    // The first action is well formed and the second is not, so the message has to say "action 2",
    // counting from 1.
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
        {{"--frame-time", "nan"}, "--frame-time"},
        {{"--song", "NOSUCH", "--autoplay", "--races", "1", "--max-seconds", "120"}, "--song 'NOSUCH'"},
    };
    for (const Case& c : cases) {
        const E2E::RunResult run = E2E::Run(dir, c.args);
        EXPECT_EQ(run.status, 2) << c.args.front();
        // The message must contain the option or file at fault, not just report a failure.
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
    // One race was asked for, yet at least two entries are expected: the failed load is listed
    // too, but does not use up the count.
    ASSERT_GE(races.size(), 2u);
    const json& failed = races[0];
    EXPECT_EQ(failed.at("song"), "HOT01");
    // A single state means that the attempt never got past loading.
    EXPECT_EQ(E2E::States(failed), std::vector<std::string>{"GameLoadState"});
    EXPECT_EQ(E2E::ViewCount(failed, "NetErrorView"), 1);
    const json& last = races.back();
    // The retry moves to another song even though --song asked for HOT01.
    EXPECT_NE(last.at("song"), "HOT01");
    EXPECT_EQ(E2E::States(last).back(), "GameSettlementState");
}

TEST(BadInputE2E, ASongWhoseAudioEndsBeforeItsBeatMapIsALoadErrorNotAWin) {
    E2E::TempDir dir;
    // The packaged song cut to its first 3000 bytes: it decodes, but to a fraction of a second.
    std::ifstream in(std::string(TEMPODRIVE_BINARY_DIR) + "/generated-assets/GLOBAL/HOT01.mp3",
                     std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // For a shorter file substr() would return all of it, and the test would then run with an
    // uncut song.
    ASSERT_GT(bytes.size(), 3000u);
    dir.Write("cut/GLOBAL/HOT01.mp3", bytes.substr(0, 3000));
    const E2E::RunResult run = E2E::Run(dir, {"--autoplay", "--song", "HOT01", "--races", "1", "--asset-root",
                                              dir.File("cut"), "--max-seconds", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json& first = run.report.at("races").at(0);
    EXPECT_EQ(first.at("song"), "HOT01");
    EXPECT_EQ(E2E::States(first), std::vector<std::string>{"GameLoadState"}) << "no race over the cut song";
    EXPECT_EQ(E2E::ViewCount(first, "NetErrorView"), 1);
    // The load failure must also count as an error in the report, although the process itself ends
    // with status 0.
    EXPECT_GE(run.report.at("errors").get<int>(), 1);
}

TEST(BadInputE2E, ASecondProcessOnADataFolderInUseIsRefusedAndChangesNothing) {
    E2E::TempDir dir;
    // Creates the data folder and its database, so there is a modification time to compare with
    // after the refused run.
    const E2E::RunResult first = E2E::Run(dir, {"--frames", "30"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string prefs = dir.File("data/prefs.sqlite");
    const auto before = std::filesystem::last_write_time(prefs);

    // This test process holds the folder, as a running game does.
    Engine::FolderLock holder;
    std::string why;
    ASSERT_TRUE(holder.Acquire(dir.File("data"), why)) << why;
    const E2E::RunResult second = E2E::Run(dir, {"--frames", "30"});
    EXPECT_EQ(second.status, 2);
    // The process ID in the message is that of the lock's holder, which here is the test process
    // itself.
    EXPECT_NE(second.err.find("in use by another game process (pid " + std::to_string(::getpid()) + ")"),
              std::string::npos)
        << second.err;
    EXPECT_TRUE(second.report.is_null());
    EXPECT_EQ(std::filesystem::last_write_time(prefs), before) << "the refused run wrote nothing";

    holder.Release();
    // The arguments are the same as in the refused run, so the lock alone made the difference.
    EXPECT_EQ(E2E::Run(dir, {"--frames", "30"}).status, 0) << "free again once the holder has gone";
}

TEST(BadInputE2E, ErrorsOfTheStartUpAreInTheReport) {
    E2E::TempDir dir;
    dir.Write("data/prefs.sqlite", std::string(8192, 'g'));  // garbage: moved aside while the save opens
    // The damaged file must not stop the game: it is renamed, not deleted, and the run goes on to
    // end with status 0.
    const E2E::RunResult run = E2E::Run(dir, {"--frames", "30"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/prefs.sqlite.corrupt-1")));
    EXPECT_GE(run.report.at("errors").get<int>(), 1) << "the move aside is logged before the first frame";
}

}  // namespace
