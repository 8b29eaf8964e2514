#include "data/store/DBManager.h"

#include "data/localization/LocalizationManager.h"
#include "data/operation/OperationManager.h"
#include "data/store/MusicDB.h"
#include "data/store/SettingDB.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Log.h"
#include "framework/core/SingletonRegistry.h"
#include "sdk/facade/SdkGameHooks.h"

namespace TempoDrive {

std::unique_ptr<MusicDB> DBManager::s_music;
std::unique_ptr<SettingDB> DBManager::s_setting;
std::unique_ptr<VehicleDB> DBManager::s_vehicle;
std::unique_ptr<UserInfoDB> DBManager::s_userInfo;

void DBManager::Init() {
    NimbusFramework::SingletonRegistry::Register(&DBManager::ResetForTests);
    if (s_music) {
        // Other services hold the stores already; rebuilding them would leave those holding dead ones.
        Engine::Log::Warning("DBManager.Init 已调用过，保留现有数据");
        return;
    }
    // Built aside and published together, so a table that fails to load leaves no half-made holder.
    auto music = std::make_unique<MusicDB>();
    auto setting = std::make_unique<SettingDB>();
    auto vehicle = std::make_unique<VehicleDB>();
    auto userInfo = std::make_unique<UserInfoDB>();
    s_music = std::move(music);
    s_setting = std::move(setting);
    s_vehicle = std::move(vehicle);
    s_userInfo = std::move(userInfo);
    ConnectSdkHooks();
}

void DBManager::ConnectSdkHooks() {
    SdkGameHooks::addInterstitialRequest = [] {
        // Through the store, so its value in memory stays the stored one.
        UserInfoDB* user = DBManager::userInfo();
        user->callInterTimes.Add(1);
        return user->callInterTimes.value();
    };
    SdkGameHooks::newUserIntersShow = [] { return OperationManager::rc_ad_newuser_intershow(); };
    SdkGameHooks::showBannerEnabled = [] { return OperationManager::rc_show_banner() != 0; };
    SdkGameHooks::showTip = [](int32_t tipId) { LocalizationManager::Instance()->TipById(tipId); };
}

void DBManager::DisconnectSdkHooks() {
    SdkGameHooks::addInterstitialRequest = nullptr;
    SdkGameHooks::newUserIntersShow = nullptr;
    SdkGameHooks::showBannerEnabled = nullptr;
    SdkGameHooks::showTip = nullptr;
}

void DBManager::ResetForTests() {
    if (s_music)
        DisconnectSdkHooks();
    s_userInfo.reset();
    s_vehicle.reset();
    s_setting.reset();
    s_music.reset();
}

}  // namespace TempoDrive
