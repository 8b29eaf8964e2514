#pragma once

#include <string>
#include <vector>

#include "race/track/ColorConfig.h"

namespace TempoDrive {

// The authored colour themes of the track (data asset "SO/ColorPalette"). The theme queue needs at least
// two themes to alternate; a palette that cannot give them is replaced by Default().
class ColorPalette {
public:
    static constexpr const char* kAddress = "SO/ColorPalette";
    static constexpr int kMinimumThemes = 2;

    // {"colorConfigs":[{"id":0,"sideDownColor":{"r":..,"g":..,"b":..,"a":..},"sideRoadColor":{..},
    //   "bottomColor":{..}}, ..]}. A missing "a" is 1. Entries that are not of this shape are skipped
    // with a warning. False, with *error set, when the text is not such an object or fewer than
    // kMinimumThemes entries remain; out is then left unchanged.
    static bool FromJson(const std::string& json, ColorPalette& out, std::string* error);
    // Parses json; on failure logs the reason as an error and returns Default().
    static ColorPalette FromJsonOrDefault(const std::string& json);
    // Two contrasting built-in themes.
    static ColorPalette Default();

    std::vector<ColorConfig> colorConfigs;
};

}  // namespace TempoDrive
