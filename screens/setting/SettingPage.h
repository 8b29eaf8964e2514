#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace TempoDrive {

// The page of setting buttons, shared by the settings pop-up and the home screen's setting tab. In a
// layout, {"type": "SettingPage"} on an empty node fills it with the template "UI/Entity/SettingPage".
// Rows: "Rows/BtnMusic", "Rows/BtnSensitivity", "Rows/BtnVibrate" (with "Switch/ObjVibrateA" shown when
// off, "Switch/ObjVibrateB" when on and the knob "Switch/VibrateHandler"), "Rows/BtnReducedFlash" (a
// switch of the same make), "Rows/BtnLanguage", "Rows/BtnAudioOffset", "Rows/BtnRate", "Rows/BtnAboutUs".
class SettingPage : public Engine::Component {
public:
    static constexpr const char* kTemplate = "UI/Entity/SettingPage";
    // Anchored x of a switch knob: on, off.
    static constexpr float kKnobOn = 60.0f;
    static constexpr float kKnobOff = -60.0f;
    static constexpr float kRowPitch = 150.0f;  // reference pixels from one row's top to the next

    Engine::Button* btnMusic = nullptr;
    Engine::Button* btnSensitivity = nullptr;
    Engine::Button* btnVibrate = nullptr;
    Engine::Button* btnLanguage = nullptr;
    Engine::Button* btnRate = nullptr;
    Engine::Button* btnAboutUs = nullptr;
    Engine::GameObject* objVibrateA = nullptr;
    Engine::GameObject* objVibrateB = nullptr;
    Engine::RectTransform* vibrateHandler = nullptr;
    Engine::Button* btnReducedFlash = nullptr;
    Engine::GameObject* objFlashA = nullptr;
    Engine::GameObject* objFlashB = nullptr;
    Engine::RectTransform* flashHandler = nullptr;
    Engine::Button* btnAudioOffset = nullptr;

    // Shows a switch's state and moves its knob.
    static void ShowSwitch(Engine::GameObject* offState, Engine::GameObject* onState,
                           Engine::RectTransform* knob, bool on);
    void ShowVibrate(bool on);
    void ShowReducedFlash(bool on);

    static void RegisterLayoutComponent();

protected:
    void Awake() override;

private:
    void Bind(Engine::GameObject* page);
    void StackRows(Engine::GameObject* page);
};

}  // namespace TempoDrive
