#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Receives the press of a pointer on its object or a child.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine
