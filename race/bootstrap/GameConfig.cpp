/*
 * Converts the stored steering setting afresh on each call, so nothing here can hold a stale
 * value.
 */
#include "race/bootstrap/GameConfig.h"

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"

namespace TempoDrive {

float GameConfig::Sensitivity() {
    const SettingDB* setting = DBManager::setting();
    return setting ? SettingDB::SteeringSensitivity(setting->sensitivity.value()) : default_sensitivity;
}

}  // namespace TempoDrive
