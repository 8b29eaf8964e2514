/*
 * Reads the stored reward count on each call, so the user record must exist; 100 gives "gift100",
 * unpadded.
 */
#include "screens/common/GiftScene.h"

#include <cstdio>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"

namespace TempoDrive {

std::string GiftScene::Name() {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", DBManager::userInfo()->receiveRewardTimes.value());
    return std::string("gift") + digits;
}

}  // namespace TempoDrive
