#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

// One pointer (a finger, or the mouse) as the event system tracks it. Positions are in screen pixels,
// origin at the lower-left corner, y up.
struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};  // wheel steps, y positive away from the user
    double clickTime = 0.0;       // unscaled seconds of the last press
    int clickCount = 0;           // presses on the same object within the double-click interval
    bool dragging = false;
    bool eligibleForClick = false;  // still within the drag threshold since the press
    bool useDragThreshold = true;   // a potential-drag handler may clear it to drag at once
    bool used = false;

    Ref<GameObject> pointerEnter;     // the object under the pointer
    Ref<GameObject> pointerPress;     // the object that handled the press (or would handle the click)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> lastPress;        // the previous press, for click counting
    Ref<GameObject> pointerDrag;      // the object receiving drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace Engine
