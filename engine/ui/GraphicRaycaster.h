#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/RaycastResult.h"

namespace Engine {

// Finds the graphics under a screen point: raycast targets on enabled canvases, not clipped away, not in
// a canvas group that lets pointers through. The top-most comes first: higher canvases before lower,
// later draws before earlier. A transparent graphic still catches pointers (an invisible hit area); turn
// its raycastTarget off, or its canvas group's blocksRaycasts, to let pointers through.
class GraphicRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPosition);
    // The top-most hit, or an invalid result.
    static RaycastResult Raycast(const glm::vec2& screenPosition);
};

}  // namespace Engine
