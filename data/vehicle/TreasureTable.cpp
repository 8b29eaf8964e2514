/*
 * Reads the chest rewards from a JSON table, found by address or handed in as text. Both ways
 * share Read, so the same row checks apply, and a bad row throws instead of returning a partial
 * list.
 */
#include "data/vehicle/TreasureTable.h"

#include <unordered_map>

#include "data/store/JsonTableReader.h"

namespace TempoDrive {

namespace {
std::vector<TreasureTable> Read(const JsonTableReader& reader) {
    std::vector<TreasureTable> rows;
    rows.reserve(reader.size());
    // Carries the ids of earlier rows from one CheckUnique call to the next.
    std::unordered_map<int, size_t> seen;
    for (size_t i = 0; i < reader.size(); ++i) {
        TreasureTable row;
        row.id = reader.Int(i, "id");
        reader.CheckUnique(i, "id", row.id, seen);
        // The 3 equals the member count of TreasureType (0 to 2), so the two have to change
        // together.
        row.type = reader.Enum<TreasureTable::TreasureType>(i, "type", 3);
        row.value = reader.Int(i, "value");
        row.radio = reader.Float(i, "radio");
        // A negative weight would make the draw's total meaningless.
        if (row.radio < 0)
            reader.Fail(i, "成员 \"radio\" 不能为负数");
        rows.push_back(row);
    }
    return rows;
}
}  // namespace

std::vector<TreasureTable> TreasureTable::Load(const std::string& address) {
    return Read(JsonTableReader(address));
}

std::vector<TreasureTable> TreasureTable::Parse(const std::string& fileName, const std::string& json) {
    return Read(JsonTableReader(fileName, json));
}

}  // namespace TempoDrive
