#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TempoDrive {

// Text helpers of the track tables and their log lines.
class TrackText {
public:
    // Splits at every separator; empty parts are kept ("a||b" gives three parts).
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The whole text (surrounding blanks allowed) as a float or a 32-bit integer; false otherwise.
    static bool TryParseFloat(std::string_view text, float& out);
    static bool TryParseInt(std::string_view text, int& out);
    // Shortest text that reads back as the same float: 0.07f -> "0.07", 3.0f -> "3".
    static std::string FormatFloat(float value);
};

}  // namespace TempoDrive
