#pragma once

namespace Engine {

// The glow a camera asks for: pixels brighter than `threshold` (0..1, the brightest channel) bleed light
// around them, added back at `intensity`. Back ends without a glow pass ignore it.
struct BloomSettings {
    bool enabled = false;
    float intensity = 1.0f;
    float threshold = 0.9f;
};

}  // namespace Engine
