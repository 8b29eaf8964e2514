#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {

// Where reflections of the surroundings would be captured for shiny surfaces near it. A stand-in: the
// renderer does not capture or apply reflections yet, so it changes nothing on screen; scenes place it so
// that the positions are right once it does. size is the box it covers, in world units around its object.
class ReflectionProbe : public Component {
public:
    glm::vec3 size{10.0f, 10.0f, 10.0f};
    float intensity = 1.0f;
};

}  // namespace Engine
