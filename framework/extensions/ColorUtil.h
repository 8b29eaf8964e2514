#pragma once

#include <string>

#include <glm/glm.hpp>

namespace NimbusFramework {

class ColorUtil {
public:
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits, either case) or a basic colour name ("red",
    // "green", "blue", "white", "black", "yellow", "cyan", "magenta", "grey", "orange"...) as RGBA in 0..1;
    // white when the text does not parse.
    static glm::vec4 ParseHtmlString(const std::string& text);
    // The same, reporting whether it parsed; color is left alone when it did not.
    static bool TryParseHtmlString(const std::string& text, glm::vec4& color);
};

}  // namespace NimbusFramework
