#pragma once

#include <glm/vec4.hpp>

namespace TempoDrive {

// One colour theme of the track. Colours are linear RGBA in 0..1.
struct ColorConfig {
    // Index of the pickup texture used with this theme.
    int id = 0;
    glm::vec4 sideDownColor{1.0f};
    glm::vec4 sideRoadColor{1.0f};
    glm::vec4 bottomColor{1.0f};

    bool operator==(const ColorConfig&) const = default;
};

}  // namespace TempoDrive
