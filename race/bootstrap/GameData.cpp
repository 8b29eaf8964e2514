/*
 * Puts the static race fields back to their starting values and turns the pickup count into a
 * ratio.
 */
#include "race/bootstrap/GameData.h"

#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "race/timeline/MusicMedia.h"

namespace TempoDrive {

void GameData::Reset() {
    // The store's own default while it does not exist yet.
    const UserInfoDB* user = DBManager::userInfo();
    isNewUser = user ? user->isNewUser.value() : true;
    life = OperationManager::rc_level_lifenum();
    score = 0;
    coin = 0;
    star = 0;
    pickUpRhythmCount = 0;
    startGameTime = 0;
    // Switched off only when both conditions hold, so rc_new_ispull_power never affects a
    // returning player.
    openCharge = true;
    if (isNewUser && OperationManager::rc_new_ispull_power() == 0)
        openCharge = false;
    isWin = true;
    startLoadTime = 0;
    loadCompletedTime = 0;
    songLevel = SongLevelEvent{};
}

float GameData::CalcRhythmRatio() {
    const MusicMedia* media = MusicMedia::Current();
    const int count = media ? media->RhythmCount() : 0;
    // Covers a missing timeline and an empty one, avoiding division by zero; 30 of 120 gives 0.25.
    if (count <= 0)
        return 0.0f;
    return static_cast<float>(pickUpRhythmCount) / static_cast<float>(count);
}

}  // namespace TempoDrive
