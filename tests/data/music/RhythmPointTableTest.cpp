/*
 * Feeds JSON text to RhythmPointTable::Parse and checks the points or the error message it hands
 * back. The caller passes both outputs in, and their state before the call matters: success
 * replaces the old points, while failure leaves them as they were and fills in the error. Unknown
 * kinds are tolerated, but a bad time rejects the whole map.
 */
#include "data/music/RhythmPointTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TempoDrive::PressKeyType;
using TempoDrive::RhythmPoint;
using TempoDrive::RhythmPointTable;

namespace {

TEST(RhythmPointTableTest, ReadsRowsInFileOrderWithExactKinds) {
    const std::string json = R"([
        {"time": 1935, "pressKey": "light"},
        {"time": "2400", "pressKey": "heavy", "extra": true},
        {"time": 1200, "pressKey": "startHigh"},
        {"time": -5, "pressKey": "endHigh"},
        {"time": 3000, "pressKey": "Heavy"},
        {"time": 3100},
        {"time": 3200, "pressKey": 7}
    ])";
    std::vector<RhythmPoint> points;
    std::string error;
    ASSERT_TRUE(RhythmPointTable::Parse(json, "MusicJson/HOT01.json", points, error)) << error;
    struct Want {
        int time;
        PressKeyType kind;
    };
    // Rows keep file order, so 1200 stays behind 2400, and -5 is accepted. "2400" as text reads as
    // a number. "Heavy", a missing pressKey and the number 7 become Light.
    const std::vector<Want> want = {{1935, PressKeyType::Light},     {2400, PressKeyType::Heavy},
                                    {1200, PressKeyType::StartHigh}, {-5, PressKeyType::EndHigh},
                                    {3000, PressKeyType::Light},     {3100, PressKeyType::Light},
                                    {3200, PressKeyType::Light}};
    ASSERT_EQ(points.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].Time, want[i].time);
        EXPECT_EQ(points[i].PressKeyType(), want[i].kind);
    }
}

TEST(RhythmPointTableTest, EmptyArrayIsAnEmptyBeatMap) {
    // The list starts with one point, so an empty result proves that Parse cleared it.
    std::vector<RhythmPoint> points{RhythmPoint(1, PressKeyType::Light)};
    std::string error;
    ASSERT_TRUE(RhythmPointTable::Parse("[]", "MusicJson/Empty.json", points, error));
    EXPECT_TRUE(points.empty());
}

TEST(RhythmPointTableTest, MalformedMapsFailNamingFileAndRowAndKeepNothing) {
    struct Case {
        const char* json;
        const char* mentions;  // besides the file name
    };
    // Row numbers count from 0: the 1.5 in the third object is reported as 第 2 行. Text must be an
    // integer from end to end, so "12a", "1.0" and " 12" fail. 99999999999 does not fit a 32-bit
    // int, either as a number or as text.
    const Case cases[] = {
        {R"({"time": 1})", "不是 JSON 数组"},
        {R"([{"time": 1}, 5])", "第 1 行"},
        {R"([{"time": 1}, {"time": 2}, {"time": 1.5}])", "第 2 行"},
        {R"([{"time": "12a"}])", "第 0 行"},
        {R"([{"time": "1.0"}])", "第 0 行"},
        {R"([{"time": " 12"}])", "第 0 行"},
        {R"([{"time": true}])", "第 0 行"},
        {R"([{"pressKey": "light"}])", "缺少 time"},
        {R"([{"time": 99999999999}])", "超出范围"},
        {R"([{"time": "99999999999"}])", "第 0 行"},
        {"[{\"time\": 1},", "不是有效的 JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // This point marks the caller's old data: it must still be there after the failure, even
        // when good rows came before the bad one.
        std::vector<RhythmPoint> points{RhythmPoint(7, PressKeyType::Heavy)};
        std::string error;
        EXPECT_FALSE(RhythmPointTable::Parse(c.json, "MusicJson/Bad.json", points, error));
        EXPECT_NE(error.find("MusicJson/Bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0].Time, 7);
    }
}

}  // namespace
