/*
 * Reads the tyre skin catalogue from a JSON table, found by address or handed in as text; both
 * ways share Read, so they apply the same row checks.
 */
#include "data/vehicle/TyreSkinTable.h"

#include <unordered_map>

#include "data/store/JsonTableReader.h"

namespace TempoDrive {

namespace {
std::vector<TyreSkinTable> Read(const JsonTableReader& reader) {
    std::vector<TyreSkinTable> rows;
    rows.reserve(reader.size());
    // Lives outside the loop, so CheckUnique can compare each id with those of all earlier rows.
    std::unordered_map<int, size_t> seen;
    for (size_t i = 0; i < reader.size(); ++i) {
        TyreSkinTable row;
        row.id = reader.Int(i, "id");
        reader.CheckUnique(i, "id", row.id, seen);
        row.price = reader.Int(i, "price");
        rows.push_back(row);
    }
    return rows;
}
}  // namespace

std::vector<TyreSkinTable> TyreSkinTable::Load(const std::string& address) {
    return Read(JsonTableReader(address));
}

std::vector<TyreSkinTable> TyreSkinTable::Parse(const std::string& fileName, const std::string& json) {
    return Read(JsonTableReader(fileName, json));
}

}  // namespace TempoDrive
