#pragma once

namespace TempoDrive {

// The platform the facade builds its channel implementation for. Desktop runs the Android bridge against
// the simulated native host.
enum class SdkPlatform { Desktop = 0, Android = 1, IPhone = 2, WebGL = 3 };

inline const char* EnumMemberName(SdkPlatform value) {
    switch (value) {
        case SdkPlatform::Desktop:
            return "Desktop";
        case SdkPlatform::Android:
            return "Android";
        case SdkPlatform::IPhone:
            return "IPhone";
        case SdkPlatform::WebGL:
            return "WebGL";
    }
    return nullptr;
}

}  // namespace TempoDrive
