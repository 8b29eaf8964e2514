#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/bind/BindClass.h"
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
    // The player's audio offset per output device name, milliseconds: how much later than the output
    // reports the player hears it. The race keeps its time that much behind the music.
    NimbusFramework::BindClass<std::map<std::string, int>> audioOffsets{"audioOffsets", {}};

    // Stored offsets are kept within +-kMaxAudioOffsetMs.
    static constexpr int kMaxAudioOffsetMs = 500;
    // The stored offset of the named output, 0 when it has none.
    int AudioOffsetMs(const std::string& device) const;
    // Stores the offset for the named output, clamped to +-kMaxAudioOffsetMs; false and nothing stored
    // for an output without a name.
    bool SetAudioOffsetMs(const std::string& device, int ms);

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

// Instantiated once in SettingDB.cpp, where the record's JSON form is visible.
extern template class NimbusFramework::BindClass<std::map<std::string, int>>;
