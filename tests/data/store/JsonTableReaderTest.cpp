/*
 * Feeds table texts to the Parse functions of the vehicle and chest tables and compares the text
 * of the DataLoadError, which names the file, the row counted from 1 and the faulty member. The
 * vehicle cases start from a valid two-row table and spoil one thing in the second row, so each
 * message has a single cause. The last two tests go through resources instead, with a missing name
 * and the shipped chest table.
 */
#include "data/store/JsonTableReader.h"

#include <gtest/gtest.h>

#include <string>

#include "data/vehicle/TreasureTable.h"
#include "data/vehicle/VehicleTable.h"
#include "tests/data/store/StoreFixture.h"

namespace {

using namespace TempoDrive;

// An empty result means the table was accepted. Only DataLoadError is caught, so another exception
// type fails the test.
std::string ErrorOf(const std::string& json) {
    try {
        VehicleTable::Parse("Config/VehicleTable.json", json);
    } catch (const DataLoadError& e) {
        return e.what();
    }
    return "";
}

const char* kRow2 =
    R"({"id": 2, "name": "B", "price": 600, "buff": 0.05, "isValid": true, "hasSkin": true, "hasTyre": true,
        "vehicleType": 0, "unlockType": 0})";

// The first row is valid and has id 1, so a reported fault belongs to row 2.
std::string Table(const std::string& secondRow) {
    return std::string(R"([{"id": 1, "name": "A", "price": 0, "buff": 0, "isValid": true, "hasSkin": true,
                           "hasTyre": true, "vehicleType": 0, "unlockType": 2}, )") +
           secondRow + "]";
}

// Replaces the text from after the colon to the next comma or brace: price with 6.5 turns "price":
// 600 into "price": 6.5. The member must occur in kRow2, written with one space after the colon,
// and its old value must contain no comma or brace.
std::string Row2With(const std::string& member, const std::string& value) {
    std::string row = kRow2;
    const std::string key = "\"" + member + "\": ";
    const size_t at = row.find(key) + key.size();
    const size_t end = row.find_first_of(",}", at);
    return row.replace(at, end - at, value);
}

TEST(JsonTableReaderTest, EveryMalformedTableIsRefusedWithTheFileAndTheRow) {
    struct Case {
        std::string json;
        std::string message;
    };
    const std::string at2 = "配置表 Config/VehicleTable.json 第2条: ";
    // 6.5 and 3000000000 get different messages: the first is not whole, the second is whole but
    // does not fit 32 bits.
    const Case cases[] = {
        {Table(Row2With("id", "1")), at2 + "id 1 与第1条重复"},
        {Table(Row2With("price", "\"600\"")), at2 + "成员 \"price\" 应为整数"},
        {Table(Row2With("price", "6.5")), at2 + "成员 \"price\" 应为整数"},
        {Table(Row2With("price", "3000000000")), at2 + "成员 \"price\" 超出整数范围"},
        {Table(Row2With("buff", "null")), at2 + "成员 \"buff\" 应为数值"},
        {Table(Row2With("isValid", "1")), at2 + "成员 \"isValid\" 应为 true 或 false"},
        {Table(Row2With("name", "7")), at2 + "成员 \"name\" 应为文本"},
        {Table(Row2With("vehicleType", "2")), at2 + "成员 \"vehicleType\" 的值 2 不在 0 到 1 之间"},
        {Table(Row2With("unlockType", "-1")), at2 + "成员 \"unlockType\" 的值 -1 不在 0 到 2 之间"},
        {Table(R"({"id": 2})"), at2 + "缺少成员 \"name\""},
        {Table("[2]"), at2 + "应为对象"},
        {R"({"id": 1})", "配置表 Config/VehicleTable.json 应为对象数组"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.json), c.message) << c.json;
    // The unspoiled table must pass, otherwise the cases above could be failing for another
    // reason.
    EXPECT_EQ(ErrorOf(Table(kRow2)), "");
    // Only this part is compared; the remaining text of the message is left open.
    EXPECT_NE(ErrorOf("[{\"id\": 1,").find("配置表 Config/VehicleTable.json 不是有效的 JSON"),
              std::string::npos);
}

TEST(JsonTableReaderTest, ChestRewardsNeedAKnownTypeAndAWeightThatIsNotNegative) {
    EXPECT_THROW(TreasureTable::Parse("t", R"([{"id": 1, "type": 3, "value": 5, "radio": 1}])"),
                 DataLoadError);
    try {
        TreasureTable::Parse("Config/TreasureTable.json",
                             R"([{"id": 1, "type": 2, "value": 5, "radio": -1}])");
        FAIL();
    } catch (const DataLoadError& e) {
        EXPECT_STREQ(e.what(), "配置表 Config/TreasureTable.json 第1条: 成员 \"radio\" 不能为负数");
    }
}

class JsonTableReaderResourceTest : public DataTests::StoreFixture {};

TEST_F(JsonTableReaderResourceTest, AMissingResourceIsNamed) {
    try {
        JsonTableReader reader("Config/NoSuchTable");
        FAIL();
    } catch (const DataLoadError& e) {
        EXPECT_STREQ(e.what(), "找不到配置表 Config/NoSuchTable");
    }
}

TEST_F(JsonTableReaderResourceTest, TheShippedChestTableLoads) {
    const auto rows = TreasureTable::Load();
    ASSERT_FALSE(rows.empty());
    float total = 0;
    for (const TreasureTable& row : rows)
        total += row.radio;
    // Weights of zero would add up to nothing, so at least one row must have a positive one.
    EXPECT_GT(total, 0.0f);
}

}  // namespace
