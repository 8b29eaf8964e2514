#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace TempoDrive {

// The race's touch surface (a full-screen raycast image under the HUD): the first press in the ready state
// starts the race, horizontal drags steer. Steering goes to the race manager's lateral controller as the
// fraction of the screen width moved since the previous drag event, positive to the right.
//
// Layout: {"type": "UIOperation"} on a node with an Image (alpha 0 is fine: it still catches pointers).
class UIOperation : public Engine::Component,
                    public Engine::IPointerDownHandler,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
public:
    float _beginX = 0.0f;  // screen x in pixels of the previous drag event
    bool _isClick = false;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void RegisterLayoutComponent();
};

}  // namespace TempoDrive
