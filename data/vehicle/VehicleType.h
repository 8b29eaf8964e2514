#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Stored in the vehicle table as its number.
#define TEMPODRIVE_VEHICLE_TYPE_MEMBERS(X) \
    X(Car, 0)                              \
    X(Moto, 1)
enum class VehicleType { TEMPODRIVE_VEHICLE_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(VehicleType, TEMPODRIVE_VEHICLE_TYPE_MEMBERS)

}  // namespace TempoDrive
