#include "data/store/UserInfoDB.h"

#include <chrono>

#include "engine/core/Time.h"

namespace TempoDrive {

UserInfoDB::UserInfoDB() {
    // Only the day of the year is compared, not the year: a start exactly one year later on the same
    // day counts as the same day.
    const int today = DayOfYear(Engine::Time::unixMillis());
    if (today == lastLoginDay.value()) {
        firstLoginOfTheDay = false;
    } else {
        lastLoginDay.setValue(today);
        loginTimes.Add(1);
        firstLoginOfTheDay = true;
    }
}

void UserInfoDB::GetCoin(int count, E_GetMethod method) {
    coin.Add(count);
    if (method == E_GetMethod::Game)
        getCoinFromGame.Add(count);
    else if (method == E_GetMethod::AD)
        getCoinFromAd.Add(count);
}

int UserInfoDB::DayOfYear(int64_t unixMillis) {
    using namespace std::chrono;
    // Floor division, so times before 1970 fall on the right day too.
    const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(unixMillis)));
    const year_month_day date(day);
    const sys_days newYear = date.year() / January / 1;
    return static_cast<int>((day - newYear).count()) + 1;
}

}  // namespace TempoDrive
