#pragma once

#include <glm/glm.hpp>

namespace Engine {

class RectTransform;

// Conversions between screen pixels (origin lower-left, y up) and rects, through the rect's canvas.
// A rect outside any canvas is taken as on a reference canvas centred at the world origin.
class RectTransformUtility {
public:
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const glm::vec2& screen,
                                                   glm::vec3& world);
    // The point in the rect's local space (pivot at the origin); false for a collapsed rect.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const glm::vec2& screen,
                                                   glm::vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const glm::vec2& screen);
    static glm::vec2 WorldToScreenPoint(const RectTransform* rect, const glm::vec3& world);
};

}  // namespace Engine
