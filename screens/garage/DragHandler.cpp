/*
 * Turns horizontal pointer movement into rotation of the stage. OnBeginDrag must come first: it
 * stores the x from which the first OnDrag measures. isDrag stays set on the stage until OnEndDrag
 * clears it.
 */
#include "screens/garage/DragHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIComponentFactory.h"
#include "race/scenes/StageController.h"

namespace TempoDrive {

void DragHandler::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (StageController* stage = StageController::instance.get())
        stage->isDrag = true;
    _currentPosX = eventData.position.x;
}

void DragHandler::OnDrag(Engine::PointerEventData& eventData) {
    // Old x minus new x: moving from 300 to 310 gives -10. The stored x then moves on, so the next
    // step counts from 310.
    const float delta = _currentPosX - eventData.position.x;
    _currentPosX = eventData.position.x;
    if (StageController* stage = StageController::instance.get())
        stage->RotateStage(delta);
}

void DragHandler::OnEndDrag(Engine::PointerEventData&) {
    if (StageController* stage = StageController::instance.get())
        stage->isDrag = false;
}

void DragHandler::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "DragHandler", [](Engine::GameObject* object, const Engine::UIJson&, Engine::UILayoutContext&) {
            object->AddComponent<DragHandler>();
        });
}

}  // namespace TempoDrive
