#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Told once when a drag ends (release or cancel).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
