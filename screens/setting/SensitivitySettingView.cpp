/*
 * Edits the steering sensitivity with a live preview. Slider moves reach only ShowValue, while
 * reset and both close buttons go through Apply, the one place here that stores. The values passed
 * around are raw slider positions; FormatValue turns them into the steering figure for display.
 */
#include "screens/setting/SensitivitySettingView.h"

#include <cstdio>

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void SensitivitySettingView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    m_SettingDb = DBManager::setting();
    txtValue = ViewControls::Find<Engine::Text>(this, "Main/TxtValue");
    btnClose = ViewControls::Find<Engine::Button>(this, "BtnClose");
    btnReset = ViewControls::Find<Engine::Button>(this, "Main/BtnReset");
    sensitivitySlider = ViewControls::Find<Engine::Slider>(this, "Main/Slider");

    ViewControls::OnClick(btnReset, [this] { Apply(kDefault); });
    auto close = [this] {
        Apply(sensitivitySlider ? sensitivitySlider->value() : kDefault);
        Close();
    };
    ViewControls::OnClick(btnClose, close);
    ViewControls::OnClick(ViewControls::FindOptional<Engine::Button>(this, "Main/BtnCloseCorner"), close);
    const float stored = m_SettingDb ? m_SettingDb->sensitivity.value() : kDefault;
    if (sensitivitySlider) {
        sensitivitySlider->SetValueWithoutNotify(stored);
        sensitivitySlider->onValueChanged.AddListener([this](float v) { ShowValue(v); });
    }
    // The silent set above fires no listener, so the text gets its first value here.
    ShowValue(stored);
}

void SensitivitySettingView::OnShow(const NimbusFramework::ViewArgs& args) {
    PlayOpenAnim(0.25f, "BtnClose", "Main", Engine::Ease::OutBack);
}

void SensitivitySettingView::Apply(float value) {
    // This matters after a reset: the close handler reads the slider, so an old position left
    // there would be stored over the default. The silent setter skips the listener, hence the
    // explicit ShowValue call.
    if (sensitivitySlider)
        sensitivitySlider->SetValueWithoutNotify(value);
    ShowValue(value);
    // The race steers by the stored value (GameConfig::Sensitivity), so storing applies it.
    if (m_SettingDb)
        m_SettingDb->sensitivity.setValue(value);
}

std::string SensitivitySettingView::FormatValue(float sliderValue) {
    char text[16];
    // A slider value of 0.25 gives 1 + 4 * 0.25 and reads "2.00".
    std::snprintf(text, sizeof text, "%.2f", SettingDB::SteeringSensitivity(sliderValue));
    return text;
}

void SensitivitySettingView::ShowValue(float sliderValue) {
    if (txtValue)
        txtValue->setText(FormatValue(sliderValue));
}

}  // namespace TempoDrive
