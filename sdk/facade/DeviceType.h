#pragma once

namespace TempoDrive {

// Device a mini-game channel runs on.
enum class DeviceType { UnKnown = 0, Window = 1, Android = 2, Ios = 3, Mac = 4, Devtools = 5 };

inline const char* EnumMemberName(DeviceType value) {
    switch (value) {
        case DeviceType::UnKnown:
            return "UnKnown";
        case DeviceType::Window:
            return "Window";
        case DeviceType::Android:
            return "Android";
        case DeviceType::Ios:
            return "Ios";
        case DeviceType::Mac:
            return "Mac";
        case DeviceType::Devtools:
            return "Devtools";
    }
    return nullptr;
}

}  // namespace TempoDrive
