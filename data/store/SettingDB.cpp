#include "data/store/SettingDB.h"

#include <algorithm>

#include "framework/audio/AudioSettingsProvider.h"
#include "sdk/facade/SdkRuntimeFlags.h"

namespace TempoDrive {

namespace {
// The publish model follows the stored debug flag, read once per start; the SDK layer's switch mirrors it.
void ApplyPublishModel(bool isDebug) {
    SdkRuntimeFlags::isDebug = isDebug;
}
}  // namespace

class SettingDB::AudioSettings : public NimbusFramework::AudioSettingsProvider {
public:
    explicit AudioSettings(SettingDB& settings) : m_settings(settings) {}
    float musicVolume() const override { return m_settings.musicVolume.value(); }
    float soundVolume() const override { return m_settings.soundVolume.value(); }
    NimbusFramework::OnValueChangeEvent<float>& onMusicVolumeChange() override {
        return m_settings.musicVolume.onValueChange();
    }
    NimbusFramework::OnValueChangeEvent<float>& onSoundVolumeChange() override {
        return m_settings.soundVolume.onValueChange();
    }

private:
    SettingDB& m_settings;
};

SettingDB::SettingDB() : m_audioSettings(std::make_unique<AudioSettings>(*this)) {
    ApplyPublishModel(isDebug.value());
    NimbusFramework::AudioSettingsProvider::SetCurrent(m_audioSettings.get());
}

SettingDB::~SettingDB() {
    if (NimbusFramework::AudioSettingsProvider::Current() == m_audioSettings.get())
        NimbusFramework::AudioSettingsProvider::SetCurrent(nullptr);
}

float SettingDB::SteeringSensitivity(float position) {
    const float t = std::clamp(position, 0.0f, 1.0f);
    return kMinSteering + (kMaxSteering - kMinSteering) * t;
}

}  // namespace TempoDrive
