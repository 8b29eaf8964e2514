#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Told when the pointer leaves its object and children.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Engine
