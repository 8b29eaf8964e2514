/*
 * Tests the coin balance with its totals per source, the key count, and the day-of-year
 * calculation. The first two work on a started store and compare its values with the ints in the
 * save. The calculation is a static function of a timestamp, so its test needs neither the fixture
 * nor a save.
 */
#include "data/store/UserInfoDB.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "framework/save/SaveKit.h"
#include "tests/data/store/StoreFixture.h"

namespace {

using namespace TempoDrive;

class UserInfoDBTest : public DataTests::StoreFixture {};

TEST_F(UserInfoDBTest, GetCoinRaisesTheBalanceAndTheTotalOfItsSourceOnly) {
    struct Case {
        int count;
        E_GetMethod method;
        int coin, fromGame, fromAd;
    };
    // Applied in order to one profile; a negative count is passed through unchanged.
    const Case steps[] = {
        {100, E_GetMethod::AD, 100, 0, 100},
        {30, E_GetMethod::Game, 130, 30, 100},
        {-50, E_GetMethod::Game, 80, -20, 100},
    };
    DBManager::Init();
    UserInfoDB& user = *DBManager::userInfo();
    for (const Case& c : steps) {
        // The last step takes 50 from a balance of 130 and from a game total of 30, giving 80 and
        // -20; the ad total stays at 100.
        user.GetCoin(c.count, c.method);
        EXPECT_EQ(user.coin.value(), c.coin);
        EXPECT_EQ(user.getCoinFromGame.value(), c.fromGame);
        EXPECT_EQ(user.getCoinFromAd.value(), c.fromAd);
    }
    // Each write is stored at once.
    EXPECT_EQ(NimbusFramework::SaveKit::GetInt("TempoDrive_coin"), 80);
    EXPECT_EQ(NimbusFramework::SaveKit::GetInt("TempoDrive_getCoinFromAd"), 100);
}

TEST_F(UserInfoDBTest, KeyCountReadsAndWritesTheStoredKeys) {
    DBManager::Init();
    UserInfoDB& user = *DBManager::userInfo();
    // The sum is 3 after the restart, which also shows that a new profile starts with no keys.
    user.SetKeyCount(user.KeyCount() + 3);
    Restart();
    EXPECT_EQ(DBManager::userInfo()->KeyCount(), 3);
    EXPECT_EQ(NimbusFramework::SaveKit::GetInt("TempoDrive_keyCount"), 3);
}

TEST(UserInfoDBDayTest, DayOfYearCountsUtcDaysFromTheFirstOfJanuary) {
    struct Case {
        int64_t unixMillis;
        int day;
    };
    // The instant before 1970 needs division that rounds down: rounding towards zero would put -1
    // on day 1 instead of 365. For 29 February the count is 31 + 29 = 60.
    const Case cases[] = {
        {0, 1},                  // 1970-01-01 00:00
        {-1, 365},               // 1969-12-31 23:59:59.999
        {1767225600000LL, 1},    // 2026-01-01 00:00
        {1767311999999LL, 1},    // 2026-01-01 23:59:59.999
        {1767312000000LL, 2},    // 2026-01-02 00:00
        {1735603200000LL, 366},  // 2024-12-31, a leap year
        {1709164800000LL, 60},   // 2024-02-29
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserInfoDB::DayOfYear(c.unixMillis), c.day) << c.unixMillis;
}

}  // namespace
