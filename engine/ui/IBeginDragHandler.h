#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Told once when a pressed pointer moves past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
