/*
 * Turns an HTML-style colour text into an RGBA vector, by table lookup for names and digit by
 * digit for text that starts with '#'. The result is built in a local value and written to the
 * caller only once the whole text has been accepted, which is what lets the non-reporting variant
 * supply its own fallback.
 */
#include "framework/extensions/ColorUtil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace NimbusFramework {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // The -1 marks a non-hex character; the parser tests for a negative digit to reject the text.
    return -1;
}

struct Named {
    std::string_view name;
    glm::vec4 color;
};

// Half intensity as the byte 128, so a named colour equals its hex spelling: "maroon" gives the
// same value as "#800000".
constexpr float k50 = 128.0f / 255.0f;
const std::array<Named, 21> kNamed{{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160.0f / 255.0f, 1}},
    {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1}},
    {"purple", {k50, 0, k50, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1}},
    {"grey", {k50, k50, k50, 1}},
    {"gray", {k50, k50, k50, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165.0f / 255.0f, 0, 1}},
    {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1}},
    {"maroon", {k50, 0, 0, 1}},
    {"green", {0, k50, 0, 1}},
    {"navy", {0, 0, k50, 1}},
}};
}  // namespace

bool ColorUtil::TryParseHtmlString(const std::string& text, glm::vec4& color) {
    if (text.empty())
        return false;
    if (text[0] != '#') {
        // The table holds lower-case names, so a lowered copy makes "Red" and "RED" match.
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const Named& named : kNamed)
            if (named.name == lower) {
                color = named.color;
                return true;
            }
        return false;
    }
    const std::string_view hex(text.data() + 1, text.size() - 1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return false;
    std::array<int, 8> digits{};
    for (size_t i = 0; i < n; ++i)
        if ((digits[i] = HexDigit(hex[i])) < 0)
            return false;
    // Alpha starts at 1, so the three- and six-digit forms come out opaque.
    glm::vec4 parsed(1.0f);
    if (n <= 4) {
        // Times 17 doubles a digit: 'f' is 15 * 17 = 255 and '8' is 136, the same as "88".
        for (size_t c = 0; c < n; ++c)
            parsed[static_cast<int>(c)] = static_cast<float>(digits[c] * 17) / 255.0f;
    } else {
        for (size_t c = 0; c < n / 2; ++c)
            parsed[static_cast<int>(c)] = static_cast<float>(digits[2 * c] * 16 + digits[2 * c + 1]) / 255.0f;
    }
    color = parsed;
    return true;
}

glm::vec4 ColorUtil::ParseHtmlString(const std::string& text) {
    // White survives a failed parse because the call below leaves it untouched.
    glm::vec4 color(1.0f);
    TryParseHtmlString(text, color);
    return color;
}

}  // namespace NimbusFramework
