#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Receives mouse-wheel steps over its object or a child.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace Engine
