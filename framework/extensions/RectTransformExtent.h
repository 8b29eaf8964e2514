#pragma once

#include <glm/glm.hpp>

namespace Engine {
class RectTransform;
}

namespace NimbusFramework {

class RectTransformExtent {
public:
    // The world position of the rectangle's centre, whatever its pivot: the local position moved by
    // ((0.5 - pivot.x) * width, (0.5 - pivot.y) * height, 0), through the parent's transform.
    static glm::vec3 ClearPivotOffset(const Engine::RectTransform* rect);
};

}  // namespace NimbusFramework
