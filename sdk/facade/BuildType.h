#pragma once

namespace TempoDrive {

// Release stage; its lower-case name ("r" for Release) ends the version code.
enum class BuildType { Base = 0, Alpha = 1, Beta = 2, RC = 3, Release = 4 };

inline const char* EnumMemberName(BuildType value) {
    switch (value) {
        case BuildType::Base:
            return "Base";
        case BuildType::Alpha:
            return "Alpha";
        case BuildType::Beta:
            return "Beta";
        case BuildType::RC:
            return "RC";
        case BuildType::Release:
            return "Release";
    }
    return nullptr;
}

}  // namespace TempoDrive
