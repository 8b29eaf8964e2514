#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/localization/LocalizationConfig.h"

namespace TempoDrive {

// The authored localization asset "SO/SO_Localization":
//   {"list": [{"ID": 10019, "Key": "KeyLack", "ZH": "...", "TC": "...", "EN": "..."}, ...],
//    "extraTips": {"10001": {"ZH": "...", "TC": "...", "EN": "..."}}}
// extraTips holds numbered tips that have no key of their own (10001: the rewarded video is not ready).
struct SO_Localization {
    static constexpr const char* kAddress = "SO/SO_Localization";

    std::vector<LocalizationConfig> list;
    std::map<int, LocalizationConfig> extraTips;  // ID set, Key empty

    // Reads the text; a row that is malformed or whose Key is no LocalizationKey member is left out and
    // described in errors (file and row named), so the rest of the table still loads. A text that is not such
    // an object leaves both parts empty.
    static SO_Localization Parse(const std::string& fileName, const std::string& json,
                                 std::vector<std::string>& errors);
};

}  // namespace TempoDrive
