#pragma once

namespace Engine {
class Button;
}
namespace NimbusFramework {
class BaseView;
}

namespace TempoDrive {

// The desktop keyboard, read from the engine's input each frame (after the window's events and the
// script's keys are in):
//   space / Enter  start the race from the lobby, or press the focused button of the view on top
//                  (the event system's selection inside it, else its confirming button);
//   left / A, right / D  one lane to that side while the race runs;
//   Esc            pause a running race (the pause view), else the back button of the view on top.
// Nothing happens while a text field has the keyboard (the engine then reports no keys).
class KeyboardControls {
public:
    void Update();

    // The topmost shown view the keys act on: the highest layer, latest opened; the race view, the toast
    // line and the loading screen never count. Null when there is none.
    static NimbusFramework::BaseView* TopView();
    // The view's button for Esc: the first active, interactable one named BtnClose, BtnReturn,
    // BtnContinue, BtnCancel or BtnBack (in that order of names, nearest the view's root first).
    static Engine::Button* BackButton(NimbusFramework::BaseView* view);
    // The view's button for space / Enter: the selected button inside the view, else the first of
    // BtnConfirm, BtnContinue, BtnClaim, BtnGet, BtnRetry, BtnStart, else the back button.
    static Engine::Button* ConfirmButton(NimbusFramework::BaseView* view);

private:
    void OnBack();
    void OnConfirm();
    void OnLane(int direction);
};

}  // namespace TempoDrive
