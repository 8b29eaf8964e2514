#pragma once

namespace TempoDrive {

// How a vehicle is obtained in the garage; stored in the vehicle table as its number.
enum class VehicleUnlockType { Coin = 0, AD = 1, Free = 2 };

inline const char* EnumMemberName(VehicleUnlockType value) {
    switch (value) {
        case VehicleUnlockType::Coin:
            return "Coin";
        case VehicleUnlockType::AD:
            return "AD";
        case VehicleUnlockType::Free:
            return "Free";
    }
    return nullptr;
}

}  // namespace TempoDrive
