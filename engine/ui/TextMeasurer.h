#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/TextStyle.h"

namespace Engine {

// Measures laid-out text in canvas units. Headless runs use the approximate measurer; the window
// installs one backed by the real font so preferred sizes match what is drawn.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of the widest line and total height. wrapWidth > 0 breaks lines to fit it; "\n" always
    // breaks. Empty text measures (0, 0).
    virtual glm::vec2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) const = 0;
    // Height of one line of this style.
    virtual float LineHeight(const TextStyle& style) const = 0;

    // The measurer in use (the approximate one until another is installed).
    static const TextMeasurer& Current();
    // Null puts the approximate measurer back.
    static void SetCurrent(std::shared_ptr<const TextMeasurer> measurer);
};

}  // namespace Engine
