#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Receives every move of a dragging pointer; its presence makes an object a drag target.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
