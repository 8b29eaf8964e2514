#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// A control that raises onClick once per click while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Raises onClick as a click would (keyboard or code), when active and interactable.
    void Press();
};

}  // namespace Engine
