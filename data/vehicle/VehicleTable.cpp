/*
 * Reads the vehicle catalogue from a JSON table, found by address or handed in as text, with Read
 * doing the work for both. Rows with isValid false are returned as well; VehicleDB filters them
 * out.
 */
#include "data/vehicle/VehicleTable.h"

#include <unordered_map>

#include "data/store/JsonTableReader.h"

namespace TempoDrive {

namespace {
std::vector<VehicleTable> Read(const JsonTableReader& reader) {
    std::vector<VehicleTable> rows;
    rows.reserve(reader.size());
    std::unordered_map<int, size_t> seen;
    for (size_t i = 0; i < reader.size(); ++i) {
        VehicleTable row;
        row.id = reader.Int(i, "id");
        // Runs before any filtering, so a row that is not valid still takes up its id.
        reader.CheckUnique(i, "id", row.id, seen);
        row.name = reader.String(i, "name");
        row.price = reader.Int(i, "price");
        row.buff = reader.Float(i, "buff");
        row.isValid = reader.Bool(i, "isValid");
        row.hasSkin = reader.Bool(i, "hasSkin");
        row.hasTyre = reader.Bool(i, "hasTyre");
        // The 2 and the 3 equal the member counts of the two enums and have to follow them when a
        // member is added.
        row.vehicleType = reader.Enum<VehicleType>(i, "vehicleType", 2);
        row.unlockType = reader.Enum<VehicleUnlockType>(i, "unlockType", 3);
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

std::vector<VehicleTable> VehicleTable::Load(const std::string& address) {
    return Read(JsonTableReader(address));
}

std::vector<VehicleTable> VehicleTable::Parse(const std::string& fileName, const std::string& json) {
    return Read(JsonTableReader(fileName, json));
}

}  // namespace TempoDrive
