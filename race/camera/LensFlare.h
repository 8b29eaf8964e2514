#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace TempoDrive {

// A lens flare's settings on its object (drawn by the renderer as a glow towards the camera).
class LensFlare : public Engine::Component {
public:
    float brightness = 1.0f;
    glm::vec4 color{1.0f};
    float fadeSpeed = 3.0f;
};

}  // namespace TempoDrive
