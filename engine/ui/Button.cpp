/*
 * Left-button clicks are passed on to Press, which holds the single state check made before
 * onClick is raised.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

}  // namespace Engine
