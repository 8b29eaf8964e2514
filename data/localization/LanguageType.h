#pragma once

#include <string_view>

namespace TempoDrive {

// Interface languages; the setting stores the member name ("EN").
enum class LanguageType { ZH = 0, TC = 1, EN = 2 };

inline const char* EnumMemberName(LanguageType value) {
    switch (value) {
        case LanguageType::ZH:
            return "ZH";
        case LanguageType::TC:
            return "TC";
        case LanguageType::EN:
            return "EN";
    }
    return nullptr;
}

// The member with that exact name; false when there is none.
inline bool TryParseLanguageType(std::string_view name, LanguageType& language) {
    for (LanguageType candidate : {LanguageType::ZH, LanguageType::TC, LanguageType::EN}) {
        if (name == EnumMemberName(candidate)) {
            language = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace TempoDrive
