#pragma once

#include <cstdint>
#include <string>

#include "data/store/E_GetMethod.h"
#include "framework/bind/BindValue.h"

namespace TempoDrive {

// The player's profile: balances, day counters, first-time flags. Every field persists under its own name
// (after the save kit's prefix) and is loaded in declaration order.
class UserInfoDB {
public:
    template <class T>
    using Bind = NimbusFramework::BindValue<T>;

    // Loads every key, then counts the first login of the day.
    UserInfoDB();
    UserInfoDB(const UserInfoDB&) = delete;
    UserInfoDB& operator=(const UserInfoDB&) = delete;

    Bind<int> coin{"coin", 0};
    Bind<int> getCoinFromGame{"getCoinFromGame", 0};  // user property "usercoin_num_level"
    Bind<int> getCoinFromAd{"getCoinFromAd", 0};      // user property "usercoin_num_buy"
    Bind<int> keyCount{"keyCount", 0};                // chest keys; use KeyCount()
    Bind<bool> isNewUser{"isNewUser", true};
    Bind<bool> hadRepordFirebase{"hadRepordFirebase", false};
    Bind<std::string> operationConfig{"operationConfig", "{}"};  // last remote parameter set, JSON text
    Bind<std::string> newUserMusicID{"newUserMusicID", ""};
    Bind<int> receiveRewardTimes{"receiveRewardTimes", 0};
    Bind<int> mapSkinSwitchCounter{"mapSkinSwitchCounter", 0};
    Bind<int> mapSkinCurrentIndex{"mapSkinCurrentIndex", 1};
    Bind<int> lastSignDay{"lastSignDay", 1};  // day of the year (UTC) of the last sign-in claim
    Bind<int> signTimes{"signTimes", 0};
    Bind<int> lastLoginDay{"lastLoginDay", 0};  // day of the year (UTC) of the last start
    Bind<int> loginTimes{"loginTimes", 0};      // starts that were the first of their day
    Bind<int> lastShowTimes{"lastShowTimes", 0};
    Bind<bool> isShowedTryInfiniteDialog{"isShowedTryInfiniteDialog", false};
    Bind<int> bestInfiniteScore{"bestInfiniteScore", 0};
    Bind<int> totalInfiniteScore{"totalInfiniteScore", 0};
    Bind<int> callInterTimes{"callInterTimes", 0};
    Bind<bool> firstOpenTryPVPDialog{"firstOpenTryPVPDialog", true};
    Bind<std::string> firstActivateDate{"firstActivateDate", ""};
    Bind<std::string> lastActivateDate{"lastActivateDate", ""};
    Bind<int> realDays{"realDays", 0};

    // Not stored: whether this start is the first of its day.
    bool firstLoginOfTheDay = false;

    int KeyCount() const { return keyCount.value(); }
    void SetKeyCount(int count) { keyCount.setValue(count); }

    // Adds count (negative too) to coin and to the total of its source.
    void GetCoin(int count, E_GetMethod method);

    // Day of the year, 1 to 366, of a wall-clock time. The game has no time-zone setting, so days are
    // UTC days everywhere (sign-in and login counters turn at 00:00 UTC).
    static int DayOfYear(int64_t unixMillis);
};

}  // namespace TempoDrive
