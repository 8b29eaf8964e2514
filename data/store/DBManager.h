#pragma once

#include <memory>

namespace TempoDrive {

class MusicDB;
class SettingDB;
class UserInfoDB;
class VehicleDB;

// The one holder of the player's four stores. They exist from Init until the process ends; before Init
// every accessor returns null.
//   DBManager::Init();
//   DBManager::userInfo()->GetCoin(100, E_GetMethod::Game);
class DBManager {
public:
    // Creates the stores in this order, each loading all its keys: MusicDB, SettingDB, VehicleDB,
    // UserInfoDB. Call once, after the save kit's prefix is set. Throws DataLoadError (file and row named)
    // when a vehicle table cannot be read; then no store is set. A second call keeps the stores it has.
    // Also connects the SDK layer's game hooks that the data answers (SdkGameHooks: the interstitial
    // request count, rc_ad_newuser_intershow, rc_show_banner and the localized tips).
    static void Init();

    static MusicDB* music() { return s_music.get(); }
    static SettingDB* setting() { return s_setting.get(); }
    static VehicleDB* vehicle() { return s_vehicle.get(); }
    static UserInfoDB* userInfo() { return s_userInfo.get(); }

    // Test-only: drops the stores (a restart as far as memory goes). Registered with the singleton
    // registry by Init, so the game test fixture runs it between tests.
    static void ResetForTests();

private:
    static void ConnectSdkHooks();
    static void DisconnectSdkHooks();

    static std::unique_ptr<MusicDB> s_music;
    static std::unique_ptr<SettingDB> s_setting;
    static std::unique_ptr<VehicleDB> s_vehicle;
    static std::unique_ptr<UserInfoDB> s_userInfo;
};

}  // namespace TempoDrive
