#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

// Race, result, home. The lobby shows its song-list button from the second race on, so the second run
// (on the same data) reaches the song list from a race started on the home song page.
const char* kRaceToHome = R"(
    {"state": "GameReadyState", "after": 1, "touch": [0.5, 0.72]},
    {"view": "SettlementView", "after": 0.6, "click": "Main/BtnClose"},)";

TEST(HomeE2E, CollectSurvivesARestartAndARowRacesItsSongWithTheLobbyWorkingAfterTheSongList) {
    E2E::TempDir dir;
    dir.Write("collect.json", std::string(R"({"actions": [)") + kRaceToHome + R"(
        {"view": "HomeView", "after": 1, "click": "Pages/MusicPage/List/Content/ObjMusicItem/BtnCollect"},
        {"view": "HomeView", "after": 2, "quit": true}
    ]})");
    const E2E::RunResult first =
        E2E::Run(dir, {"--script", dir.File("collect.json"), "--max-seconds", "600"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.report.at("activeScene"), "Home");
    const json collected = first.report.at("saved").at("TempoDrive_collectMusicList");
    ASSERT_EQ(collected.size(), 1u) << collected.dump();
    const std::string song = collected.at(0).get<std::string>();

    // A new process: the first row starts its song; in the lobby the song list's collected tab holds the
    // song (its row is there to be uncollected), the other tabs switch, return brings the lobby back and
    // a tap starts the race.
    dir.Write("list.json", std::string(R"({"actions": [)") + kRaceToHome + R"(
        {"view": "HomeView", "after": 1, "click": "Pages/MusicPage/List/Content/ObjMusicItem/BtnStart"},
        {"view": "LoadingView", "after": 3, "click": "Menu/BtnMusicList", "in": "GameView"},
        {"view": "MusicListView", "after": 0.5, "click": "Main/Tabs/TogFavoriteMusic"},
        {"view": "MusicListView", "after": 1, "click": "Main/List/Content/ObjMusicItem/BtnCancelCollect"},
        {"view": "MusicListView", "after": 1.5, "click": "Main/Tabs/TogNewMusic"},
        {"view": "MusicListView", "after": 2, "click": "Main/Tabs/TogAllMusic"},
        {"view": "MusicListView", "after": 2.5, "click": "Main/BtnReturn"},
        {"view": "MusicListView", "after": 3.5, "touch": [0.5, 0.72]},
        {"view": "MusicListView", "after": 7, "quit": true}
    ]})");
    const E2E::RunResult second = E2E::Run(dir, {"--script", dir.File("list.json"), "--max-seconds", "600"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.report.at("exitReason"), "script-quit");
    EXPECT_TRUE(second.report.at("saved").at("TempoDrive_collectMusicList").empty());
    const json& races = second.report.at("races");
    ASSERT_EQ(races.size(), 2u);
    EXPECT_EQ(races[1].at("song"), song);  // the first row's song
    const std::vector<std::string> states = E2E::States(races[1]);
    EXPECT_NE(std::find(states.begin(), states.end(), "GameRunningState"), states.end())
        << "the tap after the song list did not start the race";
}

TEST(HomeE2E, TypedSearchFindsASongInAnotherCaseAndItsRowOverABrokenSongShowsTheErrorNotAHang) {
    E2E::TempDir dir;
    // "Paper Planes at Dawn" (HOT03) with audio that is not audio, searched before the packaged one.
    dir.Write("broken/GLOBAL/HOT03.mp3", std::string(4096, 'x'));
    // Very long text of Chinese, emoji and Latin letters, typed into the field: nothing matches it.
    std::string flood;
    for (int i = 0; i < 500; ++i)
        flood += "歌\xF0\x9F\x8E\xB5z";
    const std::string search = "Pages/MusicPage/Search/";
    dir.Write("search.json", std::string(R"({"actions": [)") + kRaceToHome + R"(
        {"view": "HomeView", "after": 1, "click": ")" +
                                 search + R"(ObjSearchSelect/BtnSearch"},
        {"view": "HomeView", "after": 1.5, "click": ")" +
                                 search + R"(ObjSearch/SearchInputField"},
        {"view": "HomeView", "after": 2, "type": ")" +
                                 flood + R"("},
        {"view": "HomeView", "after": 2.5, "click": ")" +
                                 search + R"(ObjSearch/BtnClearInput"},
        {"view": "HomeView", "after": 3, "click": ")" +
                                 search + R"(ObjSearch/SearchInputField"},
        {"view": "HomeView", "after": 3.5, "type": "paper PLANES"},
        {"view": "HomeView", "after": 4, "click": "Pages/MusicPage/List/Content/ObjMusicItem/BtnStart"},
        {"view": "NetErrorView", "after": 1, "quit": true}
    ]})");
    const E2E::RunResult run = E2E::Run(dir, {"--script", dir.File("search.json"), "--asset-root",
                                              dir.File("broken"), "--max-seconds", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.report.at("exitReason"), "script-quit") << run.report.at("failures");
    const json& races = run.report.at("races");
    ASSERT_EQ(races.size(), 2u);
    EXPECT_EQ(races[1].at("song"), "HOT03");  // the one row the search left
    EXPECT_EQ(E2E::States(races[1]), std::vector<std::string>{"GameLoadState"});
    EXPECT_EQ(E2E::ViewCount(races[1], "NetErrorView"), 1);
}

}  // namespace
