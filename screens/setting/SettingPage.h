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
// Children of "Rows" named "Head..." are group headings: the rows after one, up to the next, are its group.
// The shown children stack from the top in template order: rows of a group close together, a gap before
// each heading after the first, and a heading whose group has no shown row is hidden with it.
class SettingPage : public Engine::Component {
public:
    static constexpr const char* kTemplate = "UI/Entity/SettingPage";
    // Anchored x of a switch knob: on, off.
    static constexpr float kKnobOn = 60.0f;
    static constexpr float kKnobOff = -60.0f;
    // Reference pixels left below a heading, between two rows of a group and above a later heading.
    static constexpr float kHeadingGap = 8.0f;
    static constexpr float kRowGap = 4.0f;
    static constexpr float kGroupGap = 40.0f;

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
    // Lays the shown rows out again (after rows of "Rows" were shown or hidden).
    void StackRows(Engine::GameObject* page);

    static void RegisterLayoutComponent();

protected:
    void Awake() override;

private:
    void Bind(Engine::GameObject* page);
};

}  // namespace TempoDrive
