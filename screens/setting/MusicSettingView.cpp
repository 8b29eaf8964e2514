/*
 * Ties two volume sliders straight to the settings store. OnInit wires the close buttons, then
 * loads each stored volume into its slider and adds a listener that writes later moves back.
 * Closing therefore has nothing left to save.
 */
#include "screens/setting/MusicSettingView.h"

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void MusicSettingView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnClose = ViewControls::Find<Engine::Button>(this, "BtnClose");
    musicVolumeSlider = ViewControls::Find<Engine::Slider>(this, "Main/Music/Slider");
    soundVolumeSlider = ViewControls::Find<Engine::Slider>(this, "Main/Sound/Slider");
    ViewControls::OnClick(btnClose, [this] { Close(); });
    ViewControls::OnClick(ViewControls::FindOptional<Engine::Button>(this, "Main/BtnCloseCorner"),
                          [this] { Close(); });

    SettingDB* settings = DBManager::setting();
    // Without a store the sliders stay unbound, but the close handlers above are already in place.
    if (!settings)
        return;
    if (musicVolumeSlider) {
        // Set silently, so loading the volume does not count as a move by the player.
        musicVolumeSlider->SetValueWithoutNotify(settings->musicVolume.value());
        // The listener keeps the store pointer, so the store must outlive the slider.
        musicVolumeSlider->onValueChanged.AddListener(
            [settings](float v) { settings->musicVolume.setValue(v); });
    }
    if (soundVolumeSlider) {
        soundVolumeSlider->SetValueWithoutNotify(settings->soundVolume.value());
        soundVolumeSlider->onValueChanged.AddListener(
            [settings](float v) { settings->soundVolume.setValue(v); });
    }
}

void MusicSettingView::OnShow(const NimbusFramework::ViewArgs& args) {
    PlayOpenAnim(0.25f, "BtnClose", "Main", Engine::Ease::OutBack);
}

}  // namespace TempoDrive
