#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "race/track/Strategy.h"
#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

const std::vector<std::string> kSongStates = {"GameLoadState", "GameReadyState", "GameRunningState",
                                              "GameEndState", "GameSettlementState"};

float BuffOf(int vehicleId) {
    const auto path = std::filesystem::path(TEMPODRIVE_TEST_FIXTURES) / ".." / ".." / "assets" / "Config" /
                      "VehicleTable.json";
    std::ifstream in(path);
    const json table = json::parse(in);
    for (const auto& row : table)
        if (row.at("id").get<int>() == vehicleId)
            return row.at("buff").get<float>();
    ADD_FAILURE() << "no vehicle " << vehicleId;
    return 0.0f;
}

// A finished race pays Strategy.GetCoin of its own score, with no collected coins, the equipped vehicle's
// buff and the default score-to-coin ratio.
void ExpectCoinsOfTheFormula(const json& race) {
    const int expected = TempoDrive::Strategy::GetCoin(race.at("score").get<int>(), 0,
                                                       BuffOf(race.at("vehicle").get<int>()), 0.02f);
    EXPECT_EQ(race.at("coins").get<int>(), expected) << race.dump();
}

TEST(SongRaceE2E, ANewPlayersFirstStartPlaysTheTutorialToOneSettlementView) {
    E2E::TempDir dir;
    const E2E::RunResult run = E2E::Run(dir, {"--autoplay", "--races", "1", "--max-seconds", "400"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(run.report.is_object()) << run.out;
    const json& races = run.report.at("races");
    ASSERT_EQ(races.size(), 1u);
    const json& race = races[0];
    // The tutorial: the global guide or the guide of the build's region ("ID_Guide").
    const std::string song = race.at("song").get<std::string>();
    EXPECT_TRUE(song == "Guide" || song.ends_with("_Guide")) << song;
    EXPECT_EQ(race.at("mode"), "default_song");
    EXPECT_GT(race.at("songSeconds").get<double>(), 30.0);
    EXPECT_EQ(E2E::States(race), kSongStates);
    EXPECT_EQ(E2E::ViewCount(race, "SettlementView"), 1);
    EXPECT_EQ(race.at("outcome"), "win");
    EXPECT_EQ(race.at("stars"), 3);
    EXPECT_GT(race.at("pickups").get<int>(), 10);
    ExpectCoinsOfTheFormula(race);
    const json& saved = run.report.at("saved");
    EXPECT_EQ(saved.at("TempoDrive_isNewUser"), false);
    EXPECT_EQ(saved.at("TempoDrive_coin").get<int>(), race.at("coins").get<int>());
    EXPECT_EQ(saved.at("TempoDrive_getCoinFromGame").get<int>(), race.at("coins").get<int>());
    EXPECT_EQ(saved.at("TempoDrive_succTimes"), 1);
    EXPECT_EQ(E2E::UnexpectedErrors(run.report), std::vector<std::string>{});

    // The analytics of the start-up and the race, in order: first frame, the level's start, its win.
    std::vector<std::string> names;
    for (const auto& event : run.report.at("analytics"))
        names.push_back(event.dump());
    auto at = [&](const std::string& fragment) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i].find(fragment) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    };
    const int firstFrame = at("first_frame");
    const int start = at("\"start\"");
    const int win = at("\"win\"");
    EXPECT_GE(firstFrame, 0);
    EXPECT_GT(start, firstFrame);
    EXPECT_GT(win, start);
}

TEST(SongRaceE2E, AReturningPlayersRaceGoesLoadReadyRunningEndSettlementAlsoForAGuideSong) {
    E2E::TempDir dir;
    ASSERT_EQ(E2E::Run(dir, {"--autoplay", "--races", "1", "--max-seconds", "400"}, "first.json").status, 0);
    const E2E::RunResult run =
        E2E::Run(dir, {"--autoplay", "--song", "HOT02", "--races", "1", "--max-seconds", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json& race = run.report.at("races").at(0);
    EXPECT_EQ(race.at("song"), "HOT02");
    EXPECT_EQ(E2E::States(race), kSongStates);
    EXPECT_EQ(E2E::ViewCount(race, "SettlementView"), 1);
    ExpectCoinsOfTheFormula(race);
    // Every streak scores 10, 12, ... up to 46 a pickup from its start (ten in a row: 190); a miss starts
    // the next streak again at 10.
    ASSERT_EQ(E2E::StreakScore(10), 190);
    int expected = 0, counted = 0;
    for (const auto& streak : race.at("streaks")) {
        expected += E2E::StreakScore(streak.get<int>());
        counted += streak.get<int>();
    }
    EXPECT_EQ(counted, race.at("pickups").get<int>());
    EXPECT_EQ(race.at("score").get<int>(), expected) << race.at("streaks").dump();

    // A guide song is no row of the song list, and still a song the option may name.
    const E2E::RunResult guide = E2E::Run(
        dir, {"--autoplay", "--song", "ID_Guide", "--races", "1", "--max-seconds", "400"}, "guide.json");
    ASSERT_EQ(guide.status, 0) << guide.err;
    const json& guideRace = guide.report.at("races").at(0);
    EXPECT_EQ(guideRace.at("song"), "ID_Guide");
    EXPECT_EQ(E2E::States(guideRace), kSongStates);
}

TEST(SongRaceE2E, TheSameSeedPlaysTheSameRace) {
    E2E::TempDir a, b;
    const std::vector<std::string> args = {"--autoplay", "--races",       "1",  "--seed",
                                           "42",         "--max-seconds", "400"};
    E2E::RunResult first = E2E::Run(a, args);
    E2E::RunResult second = E2E::Run(b, args);
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    first.report.erase("timing");
    second.report.erase("timing");
    // The analytics carry wall-clock stamps of the simulated clock only, so they match too.
    EXPECT_EQ(first.report.at("races"), second.report.at("races"));
    EXPECT_EQ(first.report.at("saved"), second.report.at("saved"));
}

}  // namespace
