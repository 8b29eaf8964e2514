#pragma once

#include "engine/ui/Button.h"

namespace TempoDrive {

// A button that acts when it is pressed, not when it is let go: a tap along with a beat is timed by the
// moment the finger or the mouse button goes down. The click that follows the release does nothing more;
// Press() (the keyboard, a script) acts as a press.
class TapPad : public Engine::Button {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override {}
};

}  // namespace TempoDrive
