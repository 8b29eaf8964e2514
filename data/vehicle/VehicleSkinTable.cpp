/*
 * Reads the paint catalogue from a JSON table, found by address or handed in as text; both ways
 * share Read and its row checks. The colour is kept as text and is not interpreted here.
 */
#include "data/vehicle/VehicleSkinTable.h"

#include <unordered_map>

#include "data/store/JsonTableReader.h"

namespace TempoDrive {

namespace {
std::vector<VehicleSkinTable> Read(const JsonTableReader& reader) {
    std::vector<VehicleSkinTable> rows;
    rows.reserve(reader.size());
    // Remembers the ids of earlier rows across the loop, so CheckUnique can refuse a repeated one.
    std::unordered_map<int, size_t> seen;
    for (size_t i = 0; i < reader.size(); ++i) {
        VehicleSkinTable row;
        row.id = reader.Int(i, "id");
        reader.CheckUnique(i, "id", row.id, seen);
        row.htmlColor = reader.String(i, "htmlColor");
        row.price = reader.Int(i, "price");
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

std::vector<VehicleSkinTable> VehicleSkinTable::Load(const std::string& address) {
    return Read(JsonTableReader(address));
}

std::vector<VehicleSkinTable> VehicleSkinTable::Parse(const std::string& fileName, const std::string& json) {
    return Read(JsonTableReader(fileName, json));
}

}  // namespace TempoDrive
