/*
 * Turns one owned-vehicle entry into a JSON object and back, through the to_json and from_json
 * pair that nlohmann's library finds by argument type. The member names are the save format:
 * renaming one makes existing saves read 0 for it.
 */
#include "data/vehicle/SaveVehicleTable.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/store/SaveRecordMember.h"

namespace TempoDrive {

void to_json(nlohmann::ordered_json& json, const SaveVehicleTable& entry) {
    // ordered_json keeps insertion order, so the text always lists the vehicle, then its paint,
    // then its tyre.
    json = nlohmann::ordered_json{{"vehicleID", entry.vehicleID},
                                  {"vehicleSkinID", entry.vehicleSkinID},
                                  {"tyreSkinID", entry.tyreSkinID}};
}

void from_json(const nlohmann::ordered_json& json, SaveVehicleTable& entry) {
    entry.vehicleID = SaveRecordMember::Int(json, "vehicleID", 0);
    entry.vehicleSkinID = SaveRecordMember::Int(json, "vehicleSkinID", 0);
    entry.tyreSkinID = SaveRecordMember::Int(json, "tyreSkinID", 0);
}

}  // namespace TempoDrive
