/*
 * Checks the application root's date handling, day counting, vibration, rate-prompt reward and
 * login failure against a real user store. Each test runs on the store fixture, with the databases
 * initialised and the wall clock set to a fixed moment, so ages in the tables can be written as
 * that moment minus some hours. Tests put values into the store, call the root or pause and resume
 * the runtime, then read back both the root's own fields and the stored ones. The root is reached
 * through one shared instance and haptics are global, so haptics are reset before and after each
 * test.
 */
#include "race/bootstrap/GameApp.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Haptics.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

using namespace TempoDrive;

namespace {

constexpr int64_t kHour = 3600LL * 1000;
constexpr int64_t kNow = 1767225600000LL + 40 * 24 * kHour + 9 * kHour;  // 2026-02-10 09:00:00 UTC

class GameAppTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
        // The clock is set after the store fixture is up and before a test touches the root, so
        // dates stamped by the code under test equal kNow exactly.
        clock().setWallStart(kNow);
        Engine::Haptics::Reset();
    }
    void TearDown() override {
        Engine::Haptics::Reset();
        StoreFixture::TearDown();
    }
    static UserInfoDB& User() { return *DBManager::userInfo(); }
    static GameApp& App() { return *GameApp::Instance(); }
};

TEST_F(GameAppTest, DatesWriteAndReadBackInOneForm) {
    EXPECT_EQ(GameApp::FormatDate(kNow), "2026-02-10 09:00:00");
    int64_t parsed = 0;
    ASSERT_TRUE(GameApp::ParseDate("2026-02-10 09:00:00", parsed));
    EXPECT_EQ(parsed, kNow);
    // A leap day in the last second of the day must survive a round trip, which catches calendar
    // arithmetic that is off by one.
    ASSERT_TRUE(GameApp::ParseDate("2024-02-29 23:59:59", parsed));
    EXPECT_EQ(GameApp::FormatDate(parsed), "2024-02-29 23:59:59");
    // Each string breaks one rule: impossible days (30 February, 29 February in a common year), a
    // one-digit month, a T separator, hour 24, another field order. Parsing must refuse them and
    // not roll them over into a neighbouring date.
    for (const char* bad : {"", "2026-02-30 00:00:00", "2025-02-29 00:00:00", "2026-1-01 00:00:00",
                            "2026-01-01T00:00:00", "2026-01-01 24:00:00", "10/02/2026 09:00:00", "garbage"})
        EXPECT_FALSE(GameApp::ParseDate(bad, parsed)) << bad;
}

TEST_F(GameAppTest, CountsWholeDaysSinceTheFirstStartAndLaunchesADayApart) {
    struct Case {
        const char* what;
        int64_t firstAgo;  // -1: never started
        int64_t lastAgo;
        int activateDays;
        int realDaysAdded;
    };
    // Activate days are whole days since the first start: 30 hours gives 1, and 10 days 5 hours
    // gives 10. A real day is added when the last launch lies at least 24 hours back, and a gap of
    // 72 hours still adds one, not three.
    const Case cases[] = {
        {"first launch", -1, -1, 0, 0},
        {"23 hours after the last launch", 30 * kHour, 23 * kHour, 1, 0},
        {"24 hours after", 30 * kHour, 24 * kHour, 1, 1},
        {"three days after: still one", 10 * 24 * kHour + 5 * kHour, 72 * kHour, 10, 1},
    };
    for (const Case& c : cases) {
        User().firstActivateDate.setValue(c.firstAgo < 0 ? "" : GameApp::FormatDate(kNow - c.firstAgo));
        User().lastActivateDate.setValue(c.lastAgo < 0 ? "" : GameApp::FormatDate(kNow - c.lastAgo));
        // Starting from 4 instead of 0 shows that the stored total is added to and not
        // overwritten, as in 4 + 1 = 5 for the 24-hour row.
        User().realDays.setValue(4);
        App().CalculateDays();
        EXPECT_EQ(App().activate_days, c.activateDays) << c.what;
        EXPECT_EQ(User().realDays.value(), 4 + c.realDaysAdded) << c.what;
        EXPECT_EQ(App().real_days, 4 + c.realDaysAdded) << c.what;
        EXPECT_EQ(User().lastActivateDate.value(), "2026-02-10 09:00:00") << c.what;
        if (c.firstAgo < 0) {
            EXPECT_EQ(User().firstActivateDate.value(), "2026-02-10 09:00:00") << c.what;
        }
    }
}

// Unreadable dates take the same path as a first launch: no days are counted, the stored total
// stays at 2 and both dates become the current time. The log names each damaged field, but without
// raising an error.
TEST_F(GameAppTest, ADamagedStoredDateIsTreatedAsAbsentRewrittenAndLogged) {
    User().firstActivateDate.setValue("31/12/2025 nonsense");
    User().lastActivateDate.setValue("yesterday");
    User().realDays.setValue(2);
    TestSupport::LogCapture log;
    App().CalculateDays();
    EXPECT_EQ(App().activate_days, 0);
    EXPECT_EQ(User().realDays.value(), 2);
    EXPECT_EQ(User().firstActivateDate.value(), "2026-02-10 09:00:00");
    EXPECT_EQ(User().lastActivateDate.value(), "2026-02-10 09:00:00");
    EXPECT_TRUE(log.Contains("firstActivateDate"));
    EXPECT_TRUE(log.Contains("lastActivateDate"));
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(log.Contains("activate_days:   0"));
    EXPECT_TRUE(log.Contains("real_days:   2"));
}

TEST_F(GameAppTest, VibratesOnlyWhenTheSettingIsOnAndTheDeviceCan) {
    DBManager::setting()->vibrate.setValue(false);
    App().Vibrate(HapticTypes::HeavyImpact);
    EXPECT_EQ(Engine::Haptics::vibrateCount(), 0);
    DBManager::setting()->vibrate.setValue(true);
    Engine::Haptics::SetSupported(false);
    App().Vibrate(HapticTypes::HeavyImpact);
    EXPECT_EQ(Engine::Haptics::vibrateCount(), 0);
    Engine::Haptics::SetSupported(true);
    // With the setting on and the device able, two calls make two vibrations. The soft one comes
    // last, so the recorded amplitude is its own and must lie below full strength.
    App().Vibrate(HapticTypes::HeavyImpact);
    App().Vibrate(HapticTypes::SoftImpact);
    EXPECT_EQ(Engine::Haptics::vibrateCount(), 2);
    EXPECT_LT(Engine::Haptics::lastAmplitude(), 1.0f);
}

// The reward hangs on the isTriggerRate flag and is paid on the resume, which also clears the
// flag. Vehicle 31 is given when not owned, and coins when it is, so the order of the rounds
// matters: the first payment creates the ownership the last round needs.
TEST_F(GameAppTest, TheRatePromptRewardIsPaidOnceOnResume) {
    VehicleDB& garage = *DBManager::vehicle();
    ASSERT_FALSE(garage.HasVehicle(31));
    App();  // the root exists before the pause arrives
    auto& runtime = Engine::Runtime::Instance();
    const int coins = User().coin.value();

    // Without the flag nothing is paid.
    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(false);
    EXPECT_FALSE(garage.HasVehicle(31));

    // Vehicle 31 not owned: it is unlocked and equipped.
    App().isTriggerRate = true;
    runtime.SetApplicationPaused(true);
    EXPECT_TRUE(App().isTriggerRate) << "a pause alone consumes nothing";
    runtime.SetApplicationPaused(false);
    EXPECT_TRUE(garage.HasVehicle(31));
    EXPECT_EQ(garage.equipedVehicleID.value(), 31);
    EXPECT_FALSE(App().isTriggerRate);
    EXPECT_EQ(User().coin.value(), coins);

    // The next resume pays nothing more.
    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(false);
    EXPECT_EQ(User().coin.value(), coins);

    // Owned already: 600 coins from the game.
    App().isTriggerRate = true;
    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(false);
    EXPECT_EQ(User().coin.value(), coins + 600);
}

TEST_F(GameAppTest, ALoginFailureIsLoggedAndStartsNothing) {
    TestSupport::LogCapture log;
    App().OnLoginFail();
    EXPECT_TRUE(log.Contains("Login Fail."));
    EXPECT_FALSE(GameApp::started());
}

}  // namespace
