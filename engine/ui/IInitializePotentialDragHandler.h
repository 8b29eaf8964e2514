#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Told at the press when its object is the drag target, before any move (stop a fling, skip the threshold).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
