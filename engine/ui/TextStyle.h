#pragma once

#include <string>

namespace Engine {

// What a text measurer needs to know of a label besides its string.
struct TextStyle {
    std::string font;   // font address; empty for the default font
    int fontSize = 14;  // pixels per em in canvas units
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1.0f;  // multiple of the font's line height
};

}  // namespace Engine
