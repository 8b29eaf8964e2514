#include "data/store/SettingDB.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/localization/LanguageType.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioSettingsProvider.h"
#include "sdk/facade/SdkRuntimeFlags.h"

namespace TempoDrive {

namespace {
// The publish model follows the stored debug flag, read once per start; the SDK layer's switch mirrors it.
void ApplyPublishModel(bool isDebug) {
    SdkRuntimeFlags::isDebug = isDebug;
}

// A stored 0..1 setting: an entry of another kind goes back to the default, a value outside 0..1 (or not a
// number) is clamped; both are logged and the repaired value is stored.
void RepairUnitSetting(NimbusFramework::BindValue<float>& setting, float defaultValue) {
    const std::string& key = setting.bindKey();
    if (NimbusFramework::SaveKit::HasKey(key) &&
        std::isnan(NimbusFramework::SaveKit::GetFloat(key, std::numeric_limits<float>::quiet_NaN()))) {
        Engine::Log::Error("设置 " + key + " 的类型无效，恢复默认值 " + std::to_string(defaultValue));
        setting.setValue(defaultValue);
        return;
    }
    const float value = setting.value();
    if (value >= 0.0f && value <= 1.0f)
        return;
    const float repaired = std::isnan(value) ? defaultValue : std::clamp(value, 0.0f, 1.0f);
    Engine::Log::Error("设置 " + key + " 的值 " + std::to_string(value) + " 超出 0 到 1，改为 " +
                       std::to_string(repaired));
    setting.setValue(repaired);
}

void RepairBoolSetting(NimbusFramework::BindValue<bool>& setting, bool defaultValue) {
    const std::string& key = setting.bindKey();
    constexpr int kAbsent = std::numeric_limits<int>::min();
    if (!NimbusFramework::SaveKit::HasKey(key))
        return;
    const int stored = NimbusFramework::SaveKit::GetInt(key, kAbsent);
    if (stored == 0 || stored == 1)
        return;
    Engine::Log::Error("设置 " + key + " 的值无效，恢复默认值 " + (defaultValue ? "true" : "false"));
    setting.setValue(defaultValue);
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
    RepairUnitSetting(sensitivity, 0.5f);
    RepairUnitSetting(musicVolume, 1.0f);
    RepairUnitSetting(soundVolume, 1.0f);
    RepairBoolSetting(vibrate, true);
    RepairBoolSetting(isDebug, false);
    RepairBoolSetting(reducedFlashing, false);
    LanguageType stored = LanguageType::EN;
    if (!Engine::EnumTable<LanguageType>::TryParse(language.value(), stored)) {
        Engine::Log::Error("语言设置无效: \"" + language.value() + "\"，使用 EN");
        language.setValue("EN");
    }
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
