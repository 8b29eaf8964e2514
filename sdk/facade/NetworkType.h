#pragma once

namespace TempoDrive {

// Connection type as the native SDK reports it.
enum class NetworkType { WIFI = 0, _5G = 1, _4G = 2, _3G = 3, _2G = 4, NO = 5, UnKnown = 6 };

inline const char* EnumMemberName(NetworkType value) {
    switch (value) {
        case NetworkType::WIFI:
            return "WIFI";
        case NetworkType::_5G:
            return "_5G";
        case NetworkType::_4G:
            return "_4G";
        case NetworkType::_3G:
            return "_3G";
        case NetworkType::_2G:
            return "_2G";
        case NetworkType::NO:
            return "NO";
        case NetworkType::UnKnown:
            return "UnKnown";
    }
    return nullptr;
}

}  // namespace TempoDrive
