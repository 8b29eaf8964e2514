#pragma once

#include <cstdint>
#include <string>

#include "framework/core/MonoSingleton.h"
#include "race/bootstrap/GameMode.h"
#include "race/bootstrap/HapticTypes.h"
#include "race/bootstrap/PublishModel.h"

namespace TempoDrive {

// The application root: lives for the whole run on the launch scene's root object. On its first frame it
// brings up the SDK and the login, then the player's data and the framework services in a fixed order,
// and finally broadcasts LoadingToGame for the splash. Keeps the game mode between scenes, counts days of
// use, pays the rate prompt's reward on resume and plays haptics.
class GameApp : public NimbusFramework::MonoSingleton<GameApp> {
public:
    // Mode of the race to be played or being played; the only hand-over between home and race.
    GameMode gameMode = GameMode::default_song;
    // Whole days since the first activation.
    int32_t activate_days = 0;
    // Launches at least a whole day after the previous launch (persisted as realDays).
    int32_t real_days = 0;
    // Set by the rate view when it sends the player to the review page; consumed on resume.
    bool isTriggerRate = false;

    // The publish model mirrors the SDK layer's debug switch (written by the settings store).
    PublishModel publishModel() const;
    void setPublishModel(PublishModel model);

    // Plays the pattern when the vibrate setting is on and the device can vibrate.
    void Vibrate(HapticTypes type);

    // First and last activation dates, activate_days and real_days.
    void CalculateDays();

    // The start-up paths after the SDK answers (public so the launch flow can be driven directly).
    void OnLoginSuccess();
    void OnLoginFail();

    // True once login success has brought the services up and broadcast LoadingToGame. Static so that
    // observers can ask without creating the root (Instance() would).
    static bool started() { return s_started; }

    // Text form of the activation dates ("2026-01-01 08:00:00", local time of the engine clock); parsing
    // accepts exactly what Format writes. Unix milliseconds.
    static std::string FormatDate(int64_t unixMillis);
    static bool ParseDate(const std::string& text, int64_t& unixMillis);

protected:
    void OnCreate() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void InstallSdkHooks();
    void PayRateReward();

    static inline bool s_started = false;
};

}  // namespace TempoDrive
