#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Told when the pointer comes over its object or a child.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace Engine
