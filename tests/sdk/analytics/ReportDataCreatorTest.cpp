/*
 * Pins the exact JSON text that ReportDataCreator builds from event names, key-value arrays and
 * single attributes. KVItems gathers pairs and ToArray flattens them into alternating keys and
 * values; CreateReportJson wraps the resulting object with the event name and level, while
 * CreateDataReportJson returns the object alone. The comparisons are on whole strings, so member
 * order and number spelling count as much as the values.
 */
#include "sdk/analytics/ReportDataCreator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "sdk/analytics/InitScene.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_FirstFrame_Attr.h"

namespace {

using TempoDrive::EventLevel;
using TempoDrive::KVArray;
using TempoDrive::KVItems;
using TempoDrive::KVValue;
using TempoDrive::ReportDataCreator;

TEST(ReportDataCreatorTest, TheFirstFrameMessageMatchesMemberForMember) {
    KVItems items;
    items.Set(TempoDrive::SS_FirstFrame_Attr::frame, 1).Set("activate_days", 3).Set("real_days", 5);
    ReportDataCreator creator;
    EXPECT_EQ(creator.CreateReportJson("first_frame", items.ToArray(), EventLevel::Level_10),
              R"({"eventName":"first_frame","data":{"frame":1,"activate_days":3,"real_days":5},"level":10})");
    EXPECT_EQ(creator.CreateDataReportJson(items.ToArray(), EventLevel::Level_10),
              R"({"frame":1,"activate_days":3,"real_days":5})");
}

TEST(ReportDataCreatorTest, ValuesFollowTheNumberAndEnumerationRules) {
    struct Case {
        const char* what;
        KVValue value;
        std::string json;
    };
    // Integers keep every digit: 9007199254740993 is 2^53 + 1, which a double cannot hold. Floats
    // get the shortest text that reads back as the same float, so 0.1f stays 0.1 and 1/3 becomes
    // 0.33333334, while a whole float keeps its ".0". JSON has no NaN or infinity, so those are
    // written as quoted text.
    const Case cases[] = {
        {"int", KVItems::MakeValue(-7), "-7"},
        {"64-bit", KVItems::MakeValue(int64_t{9007199254740993}), "9007199254740993"},
        {"unsigned", KVItems::MakeValue(uint32_t{4000000000u}), "4000000000"},
        {"float 0.1", KVItems::MakeValue(0.1f), "0.1"},
        {"float 1/3", KVItems::MakeValue(1.0f / 3.0f), "0.33333334"},
        {"whole float", KVItems::MakeValue(2.0f), "2.0"},
        {"double", KVItems::MakeValue(0.1), "0.1"},
        {"float NaN", KVItems::MakeValue(std::numeric_limits<float>::quiet_NaN()), "\"nan\""},
        {"double inf", KVItems::MakeValue(-std::numeric_limits<double>::infinity()), "\"-inf\""},
        {"true", KVItems::MakeValue(true), "true"},
        {"false", KVItems::MakeValue(false), "false"},
        {"enumeration", KVItems::MakeValue(TempoDrive::InitScene::gamesongList), "\"gamesongList\""},
        {"text", KVItems::MakeValue("1"), "\"1\""},
        {"quoted text", KVItems::MakeValue("a \"b\"\n"), R"("a \"b\"\n")"},
        {"empty text", KVItems::MakeValue(""), "\"\""},
    };
    ReportDataCreator creator;
    for (const Case& c : cases) {
        // The fixed key "v" in front makes each value a complete pair, so only the spelling of the
        // value differs between cases.
        const KVArray values{KVItems::MakeValue("v"), c.value};
        EXPECT_EQ(creator.CreateDataReportJson(values, EventLevel::Level_0), "{\"v\":" + c.json + "}")
            << c.what;
    }
}

TEST(ReportDataCreatorTest, ArrayFormPairsKeysWithValuesAndDropsATrailingKey) {
    ReportDataCreator creator;
    const KVArray odd{KVItems::MakeValue("scene"), KVItems::MakeValue("gift03"),
                      KVItems::MakeValue("orphan")};
    // Three entries form one pair, "scene" and "gift03"; "orphan" has no value after it and is
    // left out.
    EXPECT_EQ(creator.CreateReportJson("click_event", odd, EventLevel::Level_10),
              R"({"eventName":"click_event","data":{"scene":"gift03"},"level":10})");
    // Keys are written in their text form; a repeated key keeps its place and takes the last value.
    const KVArray keys{KVItems::MakeValue(5), KVItems::MakeValue(1), KVItems::MakeValue(true),
                       KVItems::MakeValue(2), KVItems::MakeValue(5), KVItems::MakeValue(3)};
    // The pairs are 5:1, true:2 and 5:3, so the second 5 overwrites the 1 without moving behind
    // "true".
    EXPECT_EQ(creator.CreateDataReportJson(keys, EventLevel::Level_0), R"({"5":3,"true":2})");
    EXPECT_EQ(creator.CreateDataReportJson(KVArray{}, EventLevel::Level_0), "{}");
    EXPECT_EQ(creator.CreateDataReportJson(KVArray{KVItems::MakeValue("lonely")}, EventLevel::Level_0), "{}");
}

TEST(ReportDataCreatorTest, SingleAttributeFormsAndBlankFieldNames) {
    ReportDataCreator creator;
    EXPECT_EQ(creator.CreateReportJson("first_music", "music_25", std::string("1"), EventLevel::Level_10),
              R"({"eventName":"first_music","data":{"music_25":"1"},"level":10})");
    EXPECT_EQ(creator.CreateReportJson("end_frame", "loading_time_v2", 0.1f, EventLevel::Level_3),
              R"({"eventName":"end_frame","data":{"loading_time_v2":0.1},"level":3})");
    EXPECT_EQ(creator.CreateReportJson("revive", "view_show", int32_t{1}, EventLevel::Level_0),
              R"({"eventName":"revive","data":{"view_show":1},"level":0})");
    // A name made of spaces, tabs or line breaks counts as blank just like an empty one. The
    // attribute is dropped, but the message is still built, with an empty data object.
    for (const std::string blank : {"", " ", "\t\n"})
        EXPECT_EQ(creator.CreateReportJson("lose", blank, int32_t{1}, EventLevel::Level_10),
                  R"({"eventName":"lose","data":{},"level":10})");
    EXPECT_EQ(creator.CreateDataReportJson("num", int32_t{250}, EventLevel::Level_10), R"({"num":250})");
    EXPECT_EQ(creator.CreateDataReportJson("", std::string("x"), EventLevel::Level_10), "{}");
}

TEST(ReportDataCreatorTest, EachMessageStartsFromEmptyObjects) {
    ReportDataCreator creator;
    creator.CreateReportJson("a", KVArray{KVItems::MakeValue("k1"), KVItems::MakeValue(1)},
                             EventLevel::Level_1);
    // The creator is the one that just wrote "k1", so a data object kept between calls would show
    // up here as an extra member.
    EXPECT_EQ(creator.CreateReportJson("b", "k2", int32_t{2}, EventLevel::Level_2),
              R"({"eventName":"b","data":{"k2":2},"level":2})");
}

TEST(ReportDataCreatorTest, StrayBytesInTextsAreReplacedNotFatal) {
    ReportDataCreator creator;
    // 0xC3 opens a two-byte UTF-8 character, but the text ends there. The stray byte comes out as
    // U+FFFD, whose UTF-8 bytes are EF BF BD.
    EXPECT_EQ(creator.CreateDataReportJson("song", std::string("A\xC3"), EventLevel::Level_0),
              "{\"song\":\"A\xEF\xBF\xBD\"}");
}

}  // namespace
