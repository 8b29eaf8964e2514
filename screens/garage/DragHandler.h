#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace TempoDrive {

// The drag surface over the home turntable: while a finger drags, the turntable stops its own slow turn
// and follows the finger, one degree per screen pixel (dragging right turns it the negative way).
// In a layout: {"type": "DragHandler"} on a node with a raycast target.
class DragHandler : public Engine::Component,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
public:
    float _currentPosX = 0.0f;  // pointer x at the previous drag event, screen pixels

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void RegisterLayoutComponent();
};

}  // namespace TempoDrive
