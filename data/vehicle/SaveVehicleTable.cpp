#include "data/vehicle/SaveVehicleTable.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace TempoDrive {

namespace {

// A stored count or id: absent gives the default; a fraction, a text or a number beyond int fails the
// whole record (the bindable record keeps it under the backup key) instead of being narrowed.
int IntMember(const nlohmann::ordered_json& json, const char* key, int defaultValue) {
    auto it = json.find(key);
    if (it == json.end())
        return defaultValue;
    if (it->is_number_integer()) {
        const bool fits = it->is_number_unsigned()
                              ? it->get<uint64_t>() <= uint64_t(INT_MAX)
                              : it->get<int64_t>() >= INT_MIN && it->get<int64_t>() <= INT_MAX;
        if (fits)
            return static_cast<int>(it->get<int64_t>());
    }
    throw std::out_of_range(std::string("存档记录的成员 ") + key + " 不是整数: " + it->dump());
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const SaveVehicleTable& entry) {
    json = nlohmann::ordered_json{{"vehicleID", entry.vehicleID},
                                  {"vehicleSkinID", entry.vehicleSkinID},
                                  {"tyreSkinID", entry.tyreSkinID}};
}

void from_json(const nlohmann::ordered_json& json, SaveVehicleTable& entry) {
    entry.vehicleID = IntMember(json, "vehicleID", 0);
    entry.vehicleSkinID = IntMember(json, "vehicleSkinID", 0);
    entry.tyreSkinID = IntMember(json, "tyreSkinID", 0);
}

}  // namespace TempoDrive
