#pragma once

namespace TempoDrive {

// Stored in the vehicle table as its number.
enum class VehicleType { Car = 0, Moto = 1 };

inline const char* EnumMemberName(VehicleType value) {
    switch (value) {
        case VehicleType::Car:
            return "Car";
        case VehicleType::Moto:
            return "Moto";
    }
    return nullptr;
}

}  // namespace TempoDrive
