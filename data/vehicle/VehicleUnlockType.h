#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// How a vehicle is obtained in the garage; stored in the vehicle table as its number.
#define TEMPODRIVE_VEHICLE_UNLOCK_TYPE_MEMBERS(X) \
    X(Coin, 0)                                    \
    X(AD, 1)                                      \
    X(Free, 2)
enum class VehicleUnlockType { TEMPODRIVE_VEHICLE_UNLOCK_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(VehicleUnlockType, TEMPODRIVE_VEHICLE_UNLOCK_TYPE_MEMBERS)

}  // namespace TempoDrive
