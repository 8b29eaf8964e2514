#include "data/vehicle/SaveVehicleTable.h"

#include <nlohmann/json.hpp>

namespace TempoDrive {

void to_json(nlohmann::ordered_json& json, const SaveVehicleTable& entry) {
    json = nlohmann::ordered_json{{"vehicleID", entry.vehicleID},
                                  {"vehicleSkinID", entry.vehicleSkinID},
                                  {"tyreSkinID", entry.tyreSkinID}};
}

void from_json(const nlohmann::ordered_json& json, SaveVehicleTable& entry) {
    entry.vehicleID = json.value("vehicleID", 0);
    entry.vehicleSkinID = json.value("vehicleSkinID", 0);
    entry.tyreSkinID = json.value("tyreSkinID", 0);
}

}  // namespace TempoDrive
