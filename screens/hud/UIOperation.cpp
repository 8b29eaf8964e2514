/*
 * Turns pointer events into race input. _beginX carries the last pointer position between the drag
 * handlers, so a move is relative to the event before it, while _isClick stays set after a
 * successful start and blocks further ones. The handlers that need the race look it up anew and
 * leave quietly without one.
 */
#include "screens/hud/UIOperation.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIComponentFactory.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "race/state/GameReadyState.h"
#include "race/vehicle/MoveController.h"

namespace TempoDrive {

void UIOperation::OnPointerDown(Engine::PointerEventData& eventData) {
    GameManager* race = GameManager::Instance;
    if (_isClick || !race || !race->fsm)
        return;
    if (GameReadyState* ready = race->fsm->GetCurrentState<GameReadyState>()) {
        // Set once a ready state is found, so a press made before then does not use up the start.
        _isClick = true;
        ready->StartGame();
    }
}

void UIOperation::OnBeginDrag(Engine::PointerEventData& eventData) {
    _beginX = eventData.position.x;
}

void UIOperation::OnDrag(Engine::PointerEventData& eventData) {
    GameManager* race = GameManager::Instance;
    if (!race || race->gameState() == GameState::GameEndState)
        return;
    const float width = Engine::Canvas::screenSize().x;
    // With a width of 1000 pixels, going from x 400 to 450 adds 0.05.
    if (race->move && width > 0.0f)
        race->move->AddMove((eventData.position.x - _beginX) / width);
    _beginX = eventData.position.x;
}

void UIOperation::OnEndDrag(Engine::PointerEventData& eventData) {
    _beginX = 0.0f;
    GameManager* race = GameManager::Instance;
    if (race && race->move)
        race->move->AddMove(0.0f);
}

void UIOperation::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "UIOperation",
        [](Engine::GameObject* object, const Engine::UIJson&) { object->AddComponent<UIOperation>(); });
}

}  // namespace TempoDrive
