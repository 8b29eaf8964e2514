#pragma once

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Slider;
}  // namespace Engine

namespace TempoDrive {

// Music and sound volumes, 0 to 1. Moving a slider stores its value at once; the audio system and the
// song player follow the stored volumes. Controls: "BtnClose" (the backdrop; "Main/BtnCloseCorner" closes
// too), "Main/Music/Slider", "Main/Sound/Slider".
class MusicSettingView : public NimbusFramework::BaseView {
public:
    Engine::Button* btnClose = nullptr;
    Engine::Slider* musicVolumeSlider = nullptr;
    Engine::Slider* soundVolumeSlider = nullptr;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
};

}  // namespace TempoDrive
