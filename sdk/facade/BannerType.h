#pragma once

namespace TempoDrive {

// Where a banner advert sits.
enum class BannerType { Bottom = 0, Top = 1 };

inline const char* EnumMemberName(BannerType value) {
    switch (value) {
        case BannerType::Bottom:
            return "Bottom";
        case BannerType::Top:
            return "Top";
    }
    return nullptr;
}

}  // namespace TempoDrive
