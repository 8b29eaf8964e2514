#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Receives the release of a pointer that was pressed on its object.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine
