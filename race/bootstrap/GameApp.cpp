/*
 * Runs the application root's start-up, day counting, rate reward and haptics. OnCreate installs
 * the analytics hooks; Start then goes through SDK init and login, or straight on for one channel,
 * to OnLoginSuccess, which opens the stores, counts the days, picks the language and brings up the
 * services before it broadcasts LoadingToGame. The order matters: day counts and language read the
 * stores, and a failed table load ends the sequence there. Dates are stored as text and converted
 * by the calendar helpers here. The hooks look up stores and singletons when called, so they can
 * be installed before these exist.
 */
#include "race/bootstrap/GameApp.h"

#include <cstdio>
#include <exception>

#include "data/localization/LocalizationManager.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/SettingDB.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/AudioSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "framework/save/SaveBatch.h"
#include "framework/save/SaveKit.h"
#include "framework/service/AssetService.h"
#include "framework/service/NetService.h"
#include "framework/timer/TimerSystem.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/RaceViews.h"
#include "race/track/MapManager.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_FirstFrame_Attr.h"
#include "sdk/analytics/Tally_Level.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/bridge/KVItems.h"
#include "sdk/facade/AppChannel.h"
#include "sdk/facade/EventLevel.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/SDKExtension.h"
#include "sdk/facade/SdkGameHooks.h"
#include "sdk/facade/SdkRuntimeFlags.h"

namespace TempoDrive {

namespace {

constexpr int64_t kMillisPerDay = 24LL * 60 * 60 * 1000;
// The rate prompt's reward: this vehicle, or these coins when it is owned already.
constexpr int kRateRewardVehicle = 31;
constexpr int kRateRewardCoins = 600;

// Counts days from 1970-01-01 by starting years in March, so a leap day falls at the year's end,
// and grouping them in 400-year eras of 146097 days. 2026-01-01 becomes year 2025 with era 5, yoe
// 25, doy 306 and doe 9437, giving 5 * 146097 + 9437 - 719468 = 20454.
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Rounds down for negative years, which plain division would not: January of year 0 has y = -1
    // here and needs era -1, so that yoe is 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // January and February become months 10 and 11; for later months the -3 wraps in unsigned
    // arithmetic and still lands on 0 to 9, March being 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil: 20454 gives era 5, doe 9437, yoe 25, doy 306 and mp 10, hence
// 2026-01-01.
void CivilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the right year even on
    // an era's last day: 146096 becomes 145999, year 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so their calendar year is one
    // more.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Rounds towards minus infinity where C++ division truncates towards zero, so an instant before
// 1970 falls in the right day: -1 ms gives day -1, leaving 86399999 ms of that day.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Durations (ms) and strengths of the patterns on a single vibration motor.
void PatternOf(HapticTypes type, int& durationMs, float& amplitude) {
    switch (type) {
        case HapticTypes::Selection:
            durationMs = 8, amplitude = 0.2f;
            return;
        case HapticTypes::Success:
            durationMs = 30, amplitude = 0.6f;
            return;
        case HapticTypes::Warning:
            durationMs = 35, amplitude = 0.8f;
            return;
        case HapticTypes::Failure:
            durationMs = 50, amplitude = 1.0f;
            return;
        case HapticTypes::LightImpact:
            durationMs = 15, amplitude = 0.4f;
            return;
        case HapticTypes::MediumImpact:
            durationMs = 25, amplitude = 0.7f;
            return;
        case HapticTypes::HeavyImpact:
            durationMs = 40, amplitude = 1.0f;
            return;
        case HapticTypes::RigidImpact:
            durationMs = 10, amplitude = 1.0f;
            return;
        case HapticTypes::SoftImpact:
            durationMs = 20, amplitude = 0.3f;
            return;
    }
    // Reached only by a value outside the listed enumerators, so both outputs are set in every
    // case.
    durationMs = 20, amplitude = 0.5f;
}

}  // namespace

PublishModel GameApp::publishModel() const {
    return SdkRuntimeFlags::isDebug ? PublishModel::debug : PublishModel::release;
}

void GameApp::setPublishModel(PublishModel model) {
    SdkRuntimeFlags::isDebug = model == PublishModel::debug;
}

// Splits the instant into whole days and the rest of the day and drops the milliseconds: 90061000
// gives "1970-01-02 01:01:01". No time zone is applied here.
std::string GameApp::FormatDate(int64_t unixMillis) {
    const int64_t days = FloorDiv(unixMillis, kMillisPerDay);
    const int64_t secondsOfDay = (unixMillis - days * kMillisPerDay) / 1000;
    int y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char text[80];  // room for any int year and field, so nothing can be cut
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", y, m, d,
                  static_cast<int>(secondsOfDay / 3600), static_cast<int>(secondsOfDay / 60 % 60),
                  static_cast<int>(secondsOfDay % 60));
    return text;
}

// Writes unixMillis only on success, so a caller's preset value survives a rejected text. The
// length test comes first, which keeps the fixed indices below inside the string.
bool GameApp::ParseDate(const std::string& text, int64_t& unixMillis) {
    // Exactly "yyyy-MM-dd HH:mm:ss", the form FormatDate writes.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return false;
    // Accepts digits only, so signs and blanks are rejected; no field is longer than four digits,
    // so out cannot overflow.
    auto number = [&](size_t from, size_t count, int& out) {
        out = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!number(0, 4, y) || !number(5, 2, mo) || !number(8, 2, d) || !number(11, 2, h) ||
        !number(14, 2, mi) || !number(17, 2, s))
        return false;
    // The month must be in range before it indexes kDaysIn. The time fields need no lower bound,
    // as number never yields a negative.
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59)
        return false;
    static constexpr int kDaysIn[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The table grants February 29 days and the leap test takes the last one back: 2024 and 2000
    // pass, 2026 and 1900 do not.
    if (d > kDaysIn[mo - 1] || (mo == 2 && d == 29 && !leap))
        return false;
    const int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // Adds up to minutes before scaling, in 64 bits because days is int64_t: day 1 at 01:01:01 is
    // 1501 minutes and 1 second, 90061000 ms.
    unixMillis = ((days * 24 + h) * 60 + mi) * 60000LL + s * 1000LL;
    return true;
}

void GameApp::OnCreate() {
    // The flag is static and outlives the object, so a newly created root clears it before its own
    // start-up.
    s_started = false;
    InstallSdkHooks();
}

void GameApp::Start() {
    // This channel skips both InitSdk and Login and continues at once.
    if (NimbusSdk::Channel() == AppChannel::IOSInland) {
        OnLoginSuccess();
        return;
    }
    // The callbacks may run after this object is gone, so those that need it go through the
    // reference and do nothing once get() returns null.
    Engine::Ref<GameApp> self(this);
    NimbusSdk::Instance()->InitSdk(
        [self] {
            if (!self.get())
                return;
            NimbusSdk::Instance()->Login(
                [self] {
                    if (GameApp* app = self.get())
                        app->OnLoginSuccess();
                },
                [self] {
                    if (GameApp* app = self.get())
                        app->OnLoginFail();
                });
        },
        [] { Engine::Log::Error("SDK Init Fail."); });
}

void GameApp::OnLoginFail() {
    Engine::Log::Error("Login Fail.");
}

void GameApp::OnLoginSuccess() {
    // A repeated login success must not bring the services up again. The flag is set only near the
    // end, so a start that stopped at either catch can be run again by another call.
    if (s_started)
        return;
    NimbusSdk::Instance()->HasInters();
    SDKExtension::Report(SS_Event::first_frame, KVItems().Set(SS_FirstFrame_Attr::frame, 1),
                         EventLevel::Level_10);
    Engine::EventSystem::Instance().setMultiTouchEnabled(false);
    NimbusFramework::SaveKit::prefix = "TempoDrive_";
    try {
        DBManager::Init();
    } catch (const std::exception& e) {
        // Unreadable tables: the start-up stops on the splash with the reason in the log.
        Engine::Log::Error(e.what());
        return;
    }
    CalculateDays();
    // Texts made before the stores existed (the splash) read English; from here on the stored language.
    LanguageType language = LanguageType::EN;
    // A stored text that names no LanguageType leaves the current language as it is.
    if (Engine::EnumTable<LanguageType>::TryParse(DBManager::setting()->language.value(), language))
        LocalizationManager::Instance()->ChangeLanguage(language);
    NimbusFramework::AssetService::Instance();
    NimbusFramework::AudioSystem::Instance();
    NimbusFramework::TimerSystem::Instance()->Init(0);
    NimbusFramework::NetService::Instance();
    try {
        // Called only to create the manager; an exception ends the start-up before the tips open
        // and LoadingToGame goes out.
        MusicManager::Instance();
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        return;
    }
    NimbusFramework::UISystem::Instance();
    RaceViews::Get().OpenTips();
    // Set ahead of the broadcast, so a listener that asks started() while handling LoadingToGame
    // gets true.
    s_started = true;
    NimbusFramework::EventCenter::Broadcast(EventName::LoadingToGame);
}

void GameApp::CalculateDays() {
    UserInfoDB* user = DBManager::userInfo();
    if (!user)
        return;
    const int64_t now = Engine::Time::unixMillis();
    const std::string nowText = FormatDate(now);
    // Both start at now, so a missing date yields a gap of zero and a first launch adds no day.
    int64_t first = now;
    int64_t last = now;

    if (!user->firstActivateDate.value().empty()) {
        if (!ParseDate(user->firstActivateDate.value(), first)) {
            // A damaged date must not stop the start-up: counted from today on.
            Engine::Log::Warning("firstActivateDate 无法解析: \"" + user->firstActivateDate.value() +
                                 "\", 已改为 " + nowText);
            first = now;
            user->firstActivateDate.setValue(nowText);
        }
    } else {
        user->firstActivateDate.setValue(nowText);
    }
    // A damaged text is only logged here, since the date is rewritten right below in any case.
    if (!user->lastActivateDate.value().empty() && !ParseDate(user->lastActivateDate.value(), last)) {
        Engine::Log::Warning("lastActivateDate 无法解析: \"" + user->lastActivateDate.value() +
                             "\", 已改为 " + nowText);
        last = now;
    }
    user->lastActivateDate.setValue(nowText);

    // Counts whole 24-hour spans, not calendar dates: first 2026-01-01 08:00:00 and now 2026-01-03
    // 07:59:59 give 1.
    activate_days = static_cast<int32_t>((now - first) / kMillisPerDay);
    // The gap runs from the previous call, as each one stores its own time: 25 hours add one, 23
    // hours add none, and five days still add just one.
    if ((now - last) / kMillisPerDay > 0)
        user->realDays.setValue(user->realDays.value() + 1);
    real_days = user->realDays.value();

    Engine::Log::Info("firstDate:   " + FormatDate(first));
    Engine::Log::Info("lastDate:   " + FormatDate(last));
    Engine::Log::Info("activate_days:   " + std::to_string(activate_days));
    Engine::Log::Info("real_days:   " + std::to_string(real_days));
}

void GameApp::Vibrate(HapticTypes type) {
    SettingDB* settings = DBManager::setting();
    // Settings that are not loaded yet count as vibration off.
    if (!settings || !settings->vibrate.value() || !Engine::Haptics::supported())
        return;
    int durationMs = 0;
    float amplitude = 0.0f;
    PatternOf(type, durationMs, amplitude);
    Engine::Haptics::Vibrate(durationMs, amplitude);
}

void GameApp::OnApplicationPause(bool paused) {
    if (paused) {
        Engine::Log::Info("App paused or minimized");
        return;
    }
    Engine::Log::Info("App resumed or maximized");
    if (!isTriggerRate)
        return;
    // Cleared before paying, so later resumes pay nothing until the rate view sets it again.
    isTriggerRate = false;
    PayRateReward();
}

void GameApp::PayRateReward() {
    VehicleDB* vehicles = DBManager::vehicle();
    UserInfoDB* user = DBManager::userInfo();
    if (!vehicles || !user)
        return;
    NimbusFramework::SaveBatch batch;  // the vehicle or the coins in one write
    // Ownership decides the reward: without vehicle 31 it is unlocked and the property
    // rate_motor_31 is reported; with it, 600 coins go to the user store instead.
    if (vehicles->HasVehicle(kRateRewardVehicle)) {
        user->GetCoin(kRateRewardCoins, E_GetMethod::Game);
    } else {
        vehicles->UnlockVehicle(kRateRewardVehicle, true);
        SDKExtension::SetUserProperty(KVItems().Set("rate_motor_" + std::to_string(kRateRewardVehicle), 1));
    }
    RaceViews::Get().CloseRate();
}

// The hooks capture nothing and fetch their sources on each call, so they follow the live objects;
// the day and play counts read 0 while their source is null.
void GameApp::InstallSdkHooks() {
    SdkGameHooks::activateDays = [] {
        GameApp* app = GameApp::Instance();
        return app ? app->activate_days : 0;
    };
    SdkGameHooks::realDays = [] {
        GameApp* app = GameApp::Instance();
        return app ? app->real_days : 0;
    };
    Tally_UE::SetNewPlayCountSource([] {
        MusicDB* music = DBManager::music();
        return music ? music->PlayNewTimes() : 0;
    });
    Tally_Level::SetFactsSource([] {
        TallyLevelFacts facts;
        GameApp* app = GameApp::Instance();
        facts.mode = EnumMemberName(app ? app->gameMode : GameMode::default_song);
        // Facts whose source is null keep the defaults of TallyLevelFacts. The current song is
        // asked for only when both the music and the user store exist.
        if (MusicDB* music = DBManager::music()) {
            facts.successCount = music->succTimes.value();
            facts.newPlayCount = music->PlayNewTimes();
            if (DBManager::userInfo()) {
                if (Music* song = MusicManager::Instance()->currentSelectMusic()) {
                    facts.songId = song->id;
                    facts.songName = song->musicName;
                    facts.songNeverPlayed = music->IsNewMusic(song->id);
                }
            }
        }
        if (MapManager* map = MapManager::Instance())
            facts.hardFactor = map->DensityTemp();
        // Unscaled seconds since the ready state ended, whatever the time scale: a start at 40 and
        // a clock at 100 give 60.
        facts.duration = static_cast<float>(Engine::Time::unscaledTime()) - GameData::startGameTime;
        facts.loadingTime = GameData::songLevel.loading_time_v2;
        facts.missRate = GameData::songLevel.miss_rate;
        facts.completeRate = GameData::songLevel.complete_rate;
        facts.scene = GameData::songLevel.scene;
        return facts;
    });
}

}  // namespace TempoDrive
