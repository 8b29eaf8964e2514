/*
 * Loads the player's settings, repairs stored values that cannot be used, and connects them to the
 * SDK layer and the audio system. The bindable members are initialised before the constructor body
 * runs, so the repairs there work on loaded values. Only then are the debug flag and the volumes
 * handed on, so neither receiver sees an unrepaired value through them. The audio system reads
 * through a small adapter that refers back to the settings and holds no copy.
 */
#include "data/store/SettingDB.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/localization/LanguageType.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioSettingsProvider.h"
#include "framework/save/SaveKitJson.h"
#include "sdk/facade/SdkRuntimeFlags.h"

template class NimbusFramework::BindClass<std::map<std::string, int>>;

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
    // NaN serves as the marker default: getting it back for an existing key means the entry could
    // not be read as a float, or is NaN itself. HasKey comes first because an absent key would
    // give the marker too, and that is no error.
    if (NimbusFramework::SaveKit::HasKey(key) &&
        std::isnan(NimbusFramework::SaveKit::GetFloat(key, std::numeric_limits<float>::quiet_NaN()))) {
        Engine::Log::Error("设置 " + key + " 的类型无效，恢复默认值 " + std::to_string(defaultValue));
        setting.setValue(defaultValue);
        return;
    }
    const float value = setting.value();
    if (value >= 0.0f && value <= 1.0f)
        return;
    // clamp would hand a NaN back unchanged, so that case takes the default. Otherwise the nearer
    // end is used: 1.4 becomes 1 and -0.2 becomes 0.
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
    // The marker default is neither 0 nor 1, so an entry that cannot be read as an integer falls
    // through to the repair, just as a stored 2 does.
    const int stored = NimbusFramework::SaveKit::GetInt(key, kAbsent);
    if (stored == 0 || stored == 1)
        return;
    Engine::Log::Error("设置 " + key + " 的值无效，恢复默认值 " + (defaultValue ? "true" : "false"));
    setting.setValue(defaultValue);
}

// Offsets beyond the range are clamped, entries without a device name dropped; logged and stored.
void RepairAudioOffsets(NimbusFramework::BindClass<std::map<std::string, int>>& offsets, int limit) {
    bool repaired = false;
    for (auto it = offsets.value().begin(); it != offsets.value().end();) {
        if (it->first.empty()) {
            Engine::Log::Error("设置 " + offsets.bindKey() + " 含有没有设备名的条目，已删除");
            // erase returns the next entry, so the loop continues without advancing; another ++it
            // would skip an entry or step past the end.
            it = offsets.value().erase(it);
            repaired = true;
            continue;
        }
        if (it->second < -limit || it->second > limit) {
            // With a limit of 500, 720 becomes 500 and -900 becomes -500.
            const int clamped = std::clamp(it->second, -limit, limit);
            Engine::Log::Error("设置 " + offsets.bindKey() + " 中 " + it->first + " 的值 " +
                               std::to_string(it->second) + " 超出范围，改为 " + std::to_string(clamped));
            it->second = clamped;
            repaired = true;
        }
        ++it;
    }
    // One save covers all repairs, and an intact map is not written again.
    if (repaired)
        offsets.Save();
}
}  // namespace

// Refers to the settings that own it, so volume reads and change events reach the bindable values
// directly. It must not outlive them.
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

// The adapter is the last member declared, so the volumes it refers to are built before it and
// destroyed after it.
SettingDB::SettingDB() : m_audioSettings(std::make_unique<AudioSettings>(*this)) {
    RepairUnitSetting(sensitivity, 0.5f);
    RepairUnitSetting(musicVolume, 1.0f);
    RepairUnitSetting(soundVolume, 1.0f);
    RepairBoolSetting(vibrate, true);
    RepairBoolSetting(isDebug, false);
    RepairBoolSetting(reducedFlashing, false);
    RepairAudioOffsets(audioOffsets, kMaxAudioOffsetMs);
    LanguageType stored = LanguageType::EN;
    // Only the success of the parse matters; the setting itself stays a name, and the parsed value
    // is not used further.
    if (!Engine::EnumTable<LanguageType>::TryParse(language.value(), stored)) {
        Engine::Log::Error("语言设置无效: \"" + language.value() + "\"，使用 EN");
        language.setValue("EN");
    }
    ApplyPublishModel(isDebug.value());
    NimbusFramework::AudioSettingsProvider::SetCurrent(m_audioSettings.get());
}

SettingDB::~SettingDB() {
    // Clears the registration only if it is still this object's. If another provider has been set
    // since, clearing would disconnect that one.
    if (NimbusFramework::AudioSettingsProvider::Current() == m_audioSettings.get())
        NimbusFramework::AudioSettingsProvider::SetCurrent(nullptr);
}

int SettingDB::AudioOffsetMs(const std::string& device) const {
    // find is used so that asking about an unknown device does not add an entry for it.
    const auto it = audioOffsets.value().find(device);
    return it == audioOffsets.value().end() ? 0 : it->second;
}

bool SettingDB::SetAudioOffsetMs(const std::string& device, int ms) {
    if (device.empty())
        return false;
    audioOffsets.value()[device] = std::clamp(ms, -kMaxAudioOffsetMs, kMaxAudioOffsetMs);
    audioOffsets.Save();
    return true;
}

float SettingDB::SteeringSensitivity(float position) {
    // Clamping first keeps the result between the two limits: 0.5 gives 1 + 4 x 0.5 = 3, and 1.7
    // counts as 1 and gives 5.
    const float t = std::clamp(position, 0.0f, 1.0f);
    return kMinSteering + (kMaxSteering - kMinSteering) * t;
}

}  // namespace TempoDrive
