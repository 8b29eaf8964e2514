#pragma once

#include <glm/glm.hpp>

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace NimbusFramework {

class ScrollRectExtent {
public:
    // The normalised position that brings target's centre to the viewport's centre: the current position
    // minus (viewport centre - target centre) / (content size - viewport size) per axis, measured in the
    // viewport's space and clamped to 0..1. An axis whose content does not exceed the viewport keeps its
    // current value. Apply it with scrollRect->setNormalizedPosition.
    static glm::vec2 CenterPoint(Engine::ScrollRect* scrollRect, const Engine::RectTransform* target);
};

}  // namespace NimbusFramework
