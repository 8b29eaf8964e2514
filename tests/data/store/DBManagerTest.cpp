/*
 * Checks how DBManager brings up the music, setting, vehicle and user stores, what they hold on a
 * first start and what survives a restart. Init also counts the login by comparing the current day
 * of the year with the stored one, so a test sets the clock first and then calls Init or Restart.
 * A table that cannot be loaded must leave no store behind, and a repeated Init must leave the
 * existing ones alone.
 */
#include "data/store/DBManager.h"

#include <gtest/gtest.h>

#include "data/store/DataLoadError.h"
#include "data/store/MusicDB.h"
#include "data/store/SettingDB.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "framework/save/SaveKit.h"
#include "tests/data/store/StoreFixture.h"

namespace {

using namespace TempoDrive;
using NimbusFramework::SaveKit;

class DBManagerTest : public DataTests::StoreFixture {};

// 86,400,000 milliseconds. The LL suffix keeps later products in 64 bits: 365 days come to
// 31,536,000,000, too much for a 32-bit int.
constexpr int64_t kDay = 24LL * 60 * 60 * 1000;

TEST_F(DBManagerTest, FirstStartHasTheDefaultsAndCountsTheFirstLoginOfTheDay) {
    EXPECT_EQ(DBManager::music(), nullptr);
    EXPECT_EQ(DBManager::userInfo(), nullptr);
    DBManager::Init();

    const UserInfoDB& user = *DBManager::userInfo();
    EXPECT_EQ(user.coin.value(), 0);
    EXPECT_TRUE(user.isNewUser.value());
    EXPECT_EQ(user.operationConfig.value(), "{}");
    EXPECT_EQ(user.mapSkinCurrentIndex.value(), 1);
    EXPECT_EQ(user.lastSignDay.value(), 1);
    EXPECT_TRUE(user.firstOpenTryPVPDialog.value());
    // A plain field and not a stored value: it is worked out again at each start, while loginTimes
    // beside it is kept.
    EXPECT_TRUE(user.firstLoginOfTheDay);
    EXPECT_EQ(user.loginTimes.value(), 1);
    EXPECT_EQ(user.lastLoginDay.value(), UserInfoDB::DayOfYear(clock().UnixMillis()));

    const SettingDB& setting = *DBManager::setting();
    EXPECT_FALSE(setting.isDebug.value());
    EXPECT_EQ(setting.language.value(), "EN");
    EXPECT_FLOAT_EQ(setting.sensitivity.value(), 0.5f);
    EXPECT_FLOAT_EQ(setting.musicVolume.value(), 1.0f);
    EXPECT_TRUE(setting.vibrate.value());
    EXPECT_FLOAT_EQ(SettingDB::SteeringSensitivity(setting.sensitivity.value()), 3.0f);

    const MusicDB& music = *DBManager::music();
    EXPECT_EQ(music.currentSelectMusicID.value(), "HOT01");
    EXPECT_TRUE(music.unlockMusicList.value().empty());
    EXPECT_TRUE(music.collectMusicList.value().empty());
    EXPECT_TRUE(music.allMusicPlayInfo.value().empty());

    const VehicleDB& vehicle = *DBManager::vehicle();
    EXPECT_EQ(vehicle.equipedVehicleID.value(), 1);
    EXPECT_EQ(vehicle.GetCurrentSaveVehicleTable(), SaveVehicleTable(1, 0, 0));
    EXPECT_TRUE(vehicle.HasVehicleSkin(0));
    EXPECT_TRUE(vehicle.HasTyreSkin(0));

    // Only what a store writes is stored: the login counters, not the untouched defaults.
    EXPECT_TRUE(SaveKit::HasKey("TempoDrive_loginTimes"));
    EXPECT_FALSE(SaveKit::HasKey("TempoDrive_coin"));
}

TEST_F(DBManagerTest, LoginCountsOnlyTheFirstStartOfEachUtcDay) {
    // 2026-03-10 23:30 UTC, then the same day at 23:59, then 00:10 the next day.
    const int64_t lateEvening = 1773185400000LL;
    clock().setWallStart(lateEvening);
    DBManager::Init();
    // A marker: finding 40 after the restart shows that the data was kept, so an unchanged login
    // count is not just the result of a fresh store.
    DBManager::userInfo()->coin.setValue(40);
    EXPECT_EQ(DBManager::userInfo()->loginTimes.value(), 1);

    clock().setWallStart(lateEvening + 29 * 60 * 1000);
    Restart();
    EXPECT_FALSE(DBManager::userInfo()->firstLoginOfTheDay);
    EXPECT_EQ(DBManager::userInfo()->loginTimes.value(), 1);
    EXPECT_EQ(DBManager::userInfo()->coin.value(), 40);

    clock().setWallStart(lateEvening + 40 * 60 * 1000);
    Restart();
    EXPECT_TRUE(DBManager::userInfo()->firstLoginOfTheDay);
    EXPECT_EQ(DBManager::userInfo()->loginTimes.value(), 2);
    // Days are counted from 1: 31 in January, 28 in February and 11 in March make 70.
    EXPECT_EQ(DBManager::userInfo()->lastLoginDay.value(), 70);  // 11 March
}

TEST_F(DBManagerTest, OnlyTheDayOfTheYearIsCompared) {
    DBManager::Init();                                        // 2026-01-01
    // 2026 has 365 days, so this lands on 1 January again. Both starts are day 1 of their year,
    // and the second is not counted as a new login.
    clock().setWallStart(clock().UnixMillis() + 365 * kDay);  // 2027-01-01
    Restart();
    EXPECT_FALSE(DBManager::userInfo()->firstLoginOfTheDay);
    EXPECT_EQ(DBManager::userInfo()->loginTimes.value(), 1);
}

TEST_F(DBManagerTest, ABrokenVehicleTableStopsTheStartUpWithAMessageNamingFileAndRow) {
    // Only the tyre table is replaced. Its third row repeats the id of the second, and the message
    // counts rows from 1.
    UseBuiltInRoot(ResourcesWith("Config/TyreSkinTable.json", R"([{"id": 0, "price": 0},
                                                                   {"id": 1, "price": 400},
                                                                   {"id": 1, "price": 500}])"));
    try {
        DBManager::Init();
        // Reached only if Init did not throw; without it the test would go on as though the error
        // had been seen.
        FAIL() << "Init accepted a repeated tyre id";
    } catch (const DataLoadError& e) {
        EXPECT_STREQ(e.what(), "配置表 Config/TyreSkinTable.json 第3条: id 1 与第2条重复");
    }
    // Nothing half-made is left for other services to use.
    EXPECT_EQ(DBManager::music(), nullptr);
    EXPECT_EQ(DBManager::setting(), nullptr);
    EXPECT_EQ(DBManager::vehicle(), nullptr);
    EXPECT_EQ(DBManager::userInfo(), nullptr);
}

TEST_F(DBManagerTest, ASecondInitKeepsTheStoresOthersAlreadyHold) {
    DBManager::Init();
    UserInfoDB* user = DBManager::userInfo();
    DBManager::Init();
    // Callers keep the raw pointer, so a second Init must return the same object and not build a
    // new one. The login is not counted twice either.
    EXPECT_EQ(DBManager::userInfo(), user);
    EXPECT_EQ(user->loginTimes.value(), 1);
}

}  // namespace
