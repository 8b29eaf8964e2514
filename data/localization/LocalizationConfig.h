#pragma once

#include <string>

#include "data/localization/LanguageType.h"

namespace TempoDrive {

// One row of the localization table: a key and its text in each language (texts may hold "%s").
struct LocalizationConfig {
    int ID = 0;
    std::string Key;  // a LocalizationKey member name
    std::string ZH;
    std::string TC;
    std::string EN;

    // ZH for ZH, TC for TC, EN for any other value.
    const std::string& Text(LanguageType language) const {
        switch (language) {
            case LanguageType::ZH:
                return ZH;
            case LanguageType::TC:
                return TC;
            default:
                return EN;
        }
    }
};

}  // namespace TempoDrive
