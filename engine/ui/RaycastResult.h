#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

class Graphic;
class Canvas;

// The top-most graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    glm::vec2 screenPosition{0.0f};
    glm::vec3 worldPosition{0.0f};  // canvas space
    int sortingOrder = 0;
    int depth = -1;  // draw index within its canvas; later draws are on top

    bool isValid() const { return gameObject.valid(); }
};

}  // namespace Engine
