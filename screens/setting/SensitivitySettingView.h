#pragma once

#include <string>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Slider;
class Text;
}  // namespace Engine

namespace TempoDrive {

class SettingDB;

// Steering sensitivity: the slider (0 to 1) shows lerp(1, 5, value) with two decimals; reset applies 0.5
// and closing applies the slider's value (stored, which GameConfig::Sensitivity steers by). Moving the slider
// alone changes only the shown value. Controls: "Main/TxtValue", "BtnClose" (the backdrop;
// "Main/BtnCloseCorner" closes the same way), "Main/BtnReset", "Main/Slider".
class SensitivitySettingView : public NimbusFramework::BaseView {
public:
    static constexpr float kDefault = 0.5f;

    Engine::Text* txtValue = nullptr;
    Engine::Button* btnClose = nullptr;
    Engine::Button* btnReset = nullptr;
    Engine::Slider* sensitivitySlider = nullptr;
    SettingDB* m_SettingDb = nullptr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void Apply(float value);
    // "3.00" for 0.5.
    static std::string FormatValue(float sliderValue);

private:
    void ShowValue(float sliderValue);
};

}  // namespace TempoDrive
