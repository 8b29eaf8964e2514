#pragma once

#include <string>
#include <vector>

#include "data/vehicle/VehicleType.h"
#include "data/vehicle/VehicleUnlockType.h"

namespace TempoDrive {

// One row of "Config/VehicleTable". The vehicle's template is "Vehicle" + id.
struct VehicleTable {
    static constexpr const char* kAddress = "Config/VehicleTable";

    int id = 0;
    std::string name;
    int price = 0;         // coins
    float buff = 0;        // coin bonus as a fraction: 0.2 pays 20 % more coins
    bool isValid = false;  // only valid rows enter the catalogue
    bool hasSkin = false;
    bool hasTyre = false;
    VehicleType vehicleType = VehicleType::Car;
    VehicleUnlockType unlockType = VehicleUnlockType::Coin;

    // Every row of the resource in file order, valid or not; throws DataLoadError naming the file and the
    // row for a malformed row or a repeated id.
    static std::vector<VehicleTable> Load(const std::string& address = kAddress);
    static std::vector<VehicleTable> Parse(const std::string& fileName, const std::string& json);
};

}  // namespace TempoDrive
