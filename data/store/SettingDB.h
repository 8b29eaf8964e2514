#pragma once

#include <memory>
#include <string>

#include "framework/bind/BindValue.h"

namespace TempoDrive {

// The player's settings. Every field persists under its own name; loading applies the publish model once
// (see the constructor); the race reads the steering sensitivity whenever it steers. It is also where the
// audio system reads the volumes (registered as the current AudioSettingsProvider while it exists).
class SettingDB {
public:
    template <class T>
    using Bind = NimbusFramework::BindValue<T>;

    // Loads every key (a volume or the sensitivity outside 0..1 or of another kind, a switch that is no
    // bool and a language that is no LanguageType name are repaired, logged and stored), then sets the
    // application's publish model from isDebug (debug mode switched on later waits for the next start).
    SettingDB();
    ~SettingDB();
    SettingDB(const SettingDB&) = delete;
    SettingDB& operator=(const SettingDB&) = delete;

    Bind<bool> isDebug{"isDebug", false};
    Bind<float> sensitivity{"sensitivity", 0.5f};  // slider position, 0 to 1
    Bind<float> musicVolume{"musicVolume", 1.0f};  // 0 to 1
    Bind<float> soundVolume{"soundVolume", 1.0f};  // 0 to 1
    Bind<std::string> language{"language", "EN"};  // a LanguageType member name
    Bind<bool> vibrate{"vibrate", true};
    // Softens the theme flash, the climax effects and the colour strobes to a steady glow.
    Bind<bool> reducedFlashing{"reducedFlashing", false};

    // Steering sensitivity range, in lane-fractions per unit of drag.
    static constexpr float kMinSteering = 1.0f;
    static constexpr float kMaxSteering = 5.0f;
    // The steering sensitivity a slider position stands for: 1 + 4 x position, position clamped to 0..1.
    static float SteeringSensitivity(float position);

private:
    class AudioSettings;  // the volumes as the audio system's AudioSettingsProvider
    std::unique_ptr<AudioSettings> m_audioSettings;
};

}  // namespace TempoDrive
