#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "data/music/import/MusicImporter.h"
#include "tests/e2e/race/E2ERun.h"
#include "tests/support/GrooveWav.h"
#include "tests/support/Id3Tag.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The score as a row shows it: 12,345.
std::string Grouped(int n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

const std::string kRow = "Main/List/Content/ObjMusicItem/";

// The lobby of a returning player: its song list, the My music tab.
const char* kToMyMusic = R"(
    {"view": "RecommendVehicleView", "after": 0.5, "repeat": true, "click": "Main/BtnCancel"},
    {"view": "GameView", "after": 2, "click": "Menu/BtnMusicList"},
    {"view": "MusicListView", "after": 0.5, "click": "Main/Tabs/TogMyMusic"},)";

// A step on the first row of the My music page once it is listed (only a row of the player's own songs
// has the beat fix).
std::string OnRow(double after, const std::string& deed) {
    return R"({"shown": "Main/List/Content/ObjMusicItem/BtnAdjust", "in": "MusicListView", "after": )" +
           std::to_string(after) + ", " + deed + "},\n";
}

// Songs dropped into the data folder's MyMusic/ while the game is not running: the next start analyses
// them with the song list's My music page open and lists them with their tags and covers; the first row
// races its song to the settlement, after which the row shows its best score and one play; a restart
// lists them again with the same record. A file that is no audio is counted, never listed.
TEST(MyMusicE2E, DroppedSongsAreAnalysedListedRacedFromTheirRowAndKeptWithTheirRecords) {
    E2E::TempDir dir;
    // Two races first: the lobby shows its song-list button from the third on.
    const E2E::RunResult first =
        E2E::Run(dir, {"--autoplay", "--races", "2", "--max-seconds", "900"}, "first.json");
    ASSERT_EQ(first.status, 0) << first.err;

    const std::string folder = dir.File("data/MyMusic");
    fs::create_directories(folder);
    // Sorted by name: the tagged song is scanned, and listed, first.
    const std::string tagged = folder + "/1 night drive.mp3";
    const std::string cover =
        ReadAll(std::string(TEMPODRIVE_BINARY_DIR) + "/generated-assets/UI/HUD/Disc.png");
    const std::string audio =
        ReadAll(std::string(TEMPODRIVE_BINARY_DIR) + "/generated-assets/GLOBAL/HOT01.mp3");
    ASSERT_FALSE(cover.empty());
    ASSERT_FALSE(audio.empty());
    std::ofstream(tagged, std::ios::binary) << TestSongs::Id3(u"夜行高速", u"Ørkester Ñeon", cover) << audio;
    TestSongs::WriteWav(folder + "/2 groove.wav", 44100, 2, 150.0,
                        [](double t) { return TestSongs::Groove(t, 126.0); });
    std::ofstream(folder + "/3 notes.mp3") << std::string(5000, 'x');
    const std::string id = TempoDrive::MusicImporter::IdForFile(tagged);
    ASSERT_EQ(id.rfind("MY-", 0), 0u) << id;

    const std::string search = "Pages/MusicPage/Search/";
    dir.Write("play.json",
              std::string(R"({"actions": [)") + kToMyMusic + R"(
        {"shown": "Main/MyMusicBar/Progress", "in": "MusicListView", "expect": "Main/MyMusicBar/TxtStatus",
         "matches": "Analysing [1-3]/3  [123] .+"},
        )" + OnRow(0.5, R"("expect": "Main/MyMusicBar/TxtStatus", "text": "Your songs: 2  Not usable: 1")") +
                  OnRow(0.5, R"("expect": ")" + kRow + R"(TxtSongName", "text": "夜行高速")") +
                  OnRow(0.5, R"("expect": ")" + kRow + R"(TxtSingerName", "text": "Ørkester Ñeon")") +
                  OnRow(0.5, R"("expect": ")" + kRow + R"(ImgHead", "sprite": ")" + id + R"(")") +
                  OnRow(0.5, R"("expect": ")" + kRow + R"(Badge/TxtLevel", "matches": "Easy|Normal|Hard")") +
                  OnRow(0.5, R"("expect": ")" + kRow + R"(TxtScore", "text": "0")") +
                  OnRow(0.5, R"("expect": ")" + kRow + R"(BtnAdjust")") +
                  OnRow(1, R"("click": ")" + kRow + R"(BtnStart")") + R"(
        {"view": "LoadingView", "after": 7, "touch": [0.5, 0.72]},
        {"view": "ReviveView", "after": 0.5, "repeat": true, "click": "Main/BtnCancel"},
        {"view": "SettlementView", "after": 0.5, "expect": "Main/Title/TxtCurrentMusicName", "text": "♬-夜行高速"},
        {"view": "SettlementView", "after": 1, "click": "Main/BtnClose"},
        {"view": "HomeView", "after": 1, "click": ")" +
                  search + R"(ObjSearchSelect/BtnSearch"},
        {"view": "HomeView", "after": 1.5, "click": ")" +
                  search + R"(ObjSearch/SearchInputField"},
        {"view": "HomeView", "after": 2, "type": "夜行"},
        {"view": "HomeView", "after": 3, "expect": "Pages/MusicPage/List/Content/ObjMusicItem/TxtSongName",
         "text": "夜行高速"},
        {"view": "HomeView", "after": 3, "expect": "Pages/MusicPage/List/Content/ObjMusicItem/TxtScore",
         "matches": "[1-9][0-9,]*"},
        {"view": "HomeView", "after": 3, "expect": "Pages/MusicPage/List/Content/ObjMusicItem/ObjPlays/TxtPlays",
         "text": "1"},
        {"view": "HomeView", "after": 3.5, "quit": true}
    ]})");
    const E2E::RunResult play = E2E::Run(dir, {"--script", dir.File("play.json"), "--max-seconds", "30000"});
    ASSERT_EQ(play.status, 0) << play.err;
    ASSERT_EQ(play.report.at("exitReason"), "script-quit") << play.report.at("failures");
    // The analysis was seen under way, not only its end.
    EXPECT_NE((play.out + play.err).find("script action 4: 'Main/MyMusicBar/TxtStatus' in MusicListView as expected"),
              std::string::npos);
    // The lobby's own race, then the one started from the row.
    const json& races = play.report.at("races");
    ASSERT_EQ(races.size(), 2u);
    const json& race = races.at(1);
    EXPECT_EQ(race.at("song"), id);
    EXPECT_EQ(race.at("songName"), "夜行高速");
    EXPECT_EQ(race.at("songArtist"), "Ørkester Ñeon");
    const std::vector<std::string> states = E2E::States(race);
    ASSERT_NE(std::find(states.begin(), states.end(), "GameSettlementState"), states.end());
    const int score = race.at("score").get<int>();
    EXPECT_GT(score, 0);
    EXPECT_TRUE(E2E::UnexpectedErrors(play.report).empty())
        << json(E2E::UnexpectedErrors(play.report)).dump(2);

    // A new process: the songs are still there, the row keeps the record.
    dir.Write(
        "again.json",
        std::string(R"({"actions": [)") + kToMyMusic + "\n" +
            OnRow(0.5, R"("expect": ")" + kRow + R"(TxtSongName", "text": "夜行高速")") +
            OnRow(0.5, R"("expect": ")" + kRow + R"(TxtScore", "text": ")" + Grouped(score) + R"(")") +
            OnRow(0.5, R"("expect": ")" + kRow + R"(ObjPlays/TxtPlays", "text": "1")") +
            R"({"shown": "Main/List/Content/ObjMusicItem/BtnAdjust", "in": "MusicListView", "after": 1, "quit": true}
    ]})");
    const E2E::RunResult again = E2E::Run(dir, {"--script", dir.File("again.json"), "--max-seconds", "30000"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.report.at("exitReason"), "script-quit") << again.report.at("failures");
    const json library = json::parse(ReadAll(dir.File("data/Imported/ImportedMusic.json")));
    EXPECT_EQ(library.at("songs").size(), 2u) << "a restart imports nothing twice";
}

}  // namespace
