/*
 * Splits table text and converts numbers to and from text without depending on the locale. Both
 * parsers trim blanks, drop a leading plus and accept the text only if the number fills it
 * completely; on failure they leave out unchanged.
 */
#include "race/track/TrackText.h"

#include <charconv>
#include <cmath>

namespace TempoDrive {

namespace {

// Returns a view into the caller's text, so it is valid only as long as that text; all blanks give
// an empty view.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> TrackText::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is added even when empty, so "a|" gives two parts
            // and an empty text gives one.
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool TrackText::TryParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    // from_chars does not accept a leading plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking end rejects trailing text such as "12px"; isfinite rejects "inf" and "nan", which
    // from_chars accepts.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool TrackText::TryParseInt(std::string_view text, int& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value beyond int, such as 2147483648, sets ec, while "1.5" stops at the dot and fails the
    // end check.
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

std::string TrackText::FormatFloat(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

}  // namespace TempoDrive
