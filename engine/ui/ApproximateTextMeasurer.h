#pragma once

#include <string_view>

#include "engine/ui/TextMeasurer.h"

namespace Engine {

// Font-free measurement: each glyph advances by its script's typical width (full-width scripts 1 em,
// other letters 0.55 em, spaces 0.3 em, bold 5 % wider); lines are 1.2 em times the line spacing.
// Lines break at spaces, and anywhere around full-width glyphs; a word longer than the line is split.
class ApproximateTextMeasurer : public TextMeasurer {
public:
    glm::vec2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) const override;
    float LineHeight(const TextStyle& style) const override;

    static float Advance(char32_t cp, const TextStyle& style);
};

}  // namespace Engine
