#pragma once

#include <nlohmann/json_fwd.hpp>

namespace TempoDrive {

// One owned vehicle with the paint and tyre it wears. Stored inside allHasVehicle as
// {"vehicleID":1,"vehicleSkinID":0,"tyreSkinID":0}.
struct SaveVehicleTable {
    int vehicleID = 0;
    int vehicleSkinID = 0;
    int tyreSkinID = 0;

    SaveVehicleTable() = default;
    SaveVehicleTable(int vehicleID, int vehicleSkinID, int tyreSkinID)
        : vehicleID(vehicleID), vehicleSkinID(vehicleSkinID), tyreSkinID(tyreSkinID) {}

    bool operator==(const SaveVehicleTable&) const = default;
};

void to_json(nlohmann::ordered_json& json, const SaveVehicleTable& entry);
// Missing members keep 0; a member of another type throws (the save kit then keeps a backup).
void from_json(const nlohmann::ordered_json& json, SaveVehicleTable& entry);

}  // namespace TempoDrive
