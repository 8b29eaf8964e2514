/*
 * Runs the base class's handling first, then calls Press() at once for the left button only.
 */
#include "screens/setting/TapPad.h"

#include "engine/ui/PointerEventData.h"

namespace TempoDrive {

void TapPad::OnPointerDown(Engine::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == Engine::PointerEventData::InputButton::Left)
        Press();
}

}  // namespace TempoDrive
