/*
 * Checks that a filled SongLevelEvent turns into the right pairs in the right order. GetKVItem
 * lists the fields, the test collects their keys, and the same items then go through ToArray and
 * ReportDataCreator to show how each value is written.
 */
#include "sdk/analytics/SongLevelEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/analytics/ReportDataCreator.h"

namespace {

using TempoDrive::SongLevelEvent;

TEST(SongLevelEventTest, ItemsCarryEveryFieldInOrderWithEnumerationsByName) {
    // is_exception is the one reported field that is not set below; it still appears in the
    // output, with its default of 0.
    SongLevelEvent event;
    event.scene = TempoDrive::InitScene::failagain;
    event.only_new = 1;
    event.songid = "1024";
    event.played_songlist = "1001,1024";
    event.max_levelid = 6;
    event.max_fail = 2;
    event.loading_time_v2 = 1.25f;
    event.ready_time = 3.5f;
    event.revive_num = 1;
    event.iswin = 0;
    event.duration = 92.4f;
    event.miss_rate = 0.1f;
    event.complete_rate = 0.75f;
    event.level_phase = TempoDrive::LevelPhase::revive_phase;

    EXPECT_EQ(event.EventName(), "song_level");
    const auto items = event.GetKVItem();
    std::vector<std::string> keys;
    for (const auto& [key, value] : items)
        keys.push_back(key);
    // The order is compared on its own first, so a misplaced or forgotten field shows up by name.
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "only_new", "songid", "played_songlist", "max_levelid",
                                              "max_fail", "loading_time_v2", "ready_time", "revive_num",
                                              "is_exception", "iswin", "duration", "miss_rate",
                                              "complete_rate", "level_phase"}));
    TempoDrive::ReportDataCreator creator;
    // Enumerations appear as quoted names, songid stays text although it is all digits, and 92.4f
    // is written as 92.4.
    EXPECT_EQ(
        creator.CreateDataReportJson(items.ToArray(), TempoDrive::EventLevel::Level_10),
        R"({"scene":"failagain","only_new":1,"songid":"1024","played_songlist":"1001,1024","max_levelid":6,)"
        R"("max_fail":2,"loading_time_v2":1.25,"ready_time":3.5,"revive_num":1,"is_exception":0,"iswin":0,)"
        R"("duration":92.4,"miss_rate":0.1,"complete_rate":0.75,"level_phase":"revive_phase"})");
}

}  // namespace
