/*
 * Checks single values bound to a preference key: they load at construction, are written and
 * flushed by each setValue, and announce the write through an event. Some tests go round the bound
 * value and write to PreferenceStore directly, to plant entries of the wrong kind or to see what
 * really reached the disk. ReopenPreferences separates what was stored from what was only held in
 * memory.
 */
#include "framework/bind/BindValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "framework/core/FrameworkException.h"
#include "framework/events/CallBack.h"
#include "framework/save/SaveKit.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using NimbusFramework::BindValue;
using NimbusFramework::CallBack;
using NimbusFramework::SaveKit;

namespace {

class BindValueTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SaveKit::prefix = "TempoDrive_";
    }
};

TEST_F(BindValueTest, WritingTheSameValueStillSavesAndRaisesTheEventOnce) {
    BindValue<int> coins("Coin", 0);
    coins.setValue(40);

    // Another connection to the same file sees only what was flushed.
    std::vector<int> seenOnDisk;
    // Opening a second store inside the listener shows that the write is flushed before the event
    // is raised, not after it.
    coins.onValueChange().AddListener(CallBack<int>([&](int v) {
        Engine::PreferenceStore other(preferencesPath());
        seenOnDisk.push_back(other.GetInt("TempoDrive_Coin", -1));
        EXPECT_EQ(v, 40);
    }));
    // Someone else changes the entry on disk; the bindable value still holds 40.
    Engine::PreferenceStore::Instance().SetInt("TempoDrive_Coin", 99);
    Engine::PreferenceStore::Instance().Save();
    // The value equals the one already held. Skipping equal writes would leave 99 on disk and
    // raise no event; the single 40 recorded rules out both, and a repeated event too.
    coins.setValue(40);
    EXPECT_EQ(seenOnDisk, (std::vector<int>{40}));
}

TEST_F(BindValueTest, EveryKindLoadsWhatWasStoredUnderThePrefixedKey) {
    {
        BindValue<int> i("Int", 1);
        BindValue<float> f("Float", 1.5f);
        BindValue<bool> b("Bool", true);
        BindValue<std::string> s("Str", "a");
        EXPECT_EQ(i.bindKey(), "TempoDrive_Int");
        i.setValue(-7);
        f.setValue(0.25f);
        b.setValue(false);
        s.setValue("你好");
    }
    ReopenPreferences();
    // These defaults differ from the stored values, so an entry that failed to load would show up
    // as its default.
    BindValue<int> i("Int", 1);
    BindValue<float> f("Float", 1.5f);
    BindValue<bool> b("Bool", true);
    BindValue<std::string> s("Str", "a");
    EXPECT_EQ(i.value(), -7);
    EXPECT_FLOAT_EQ(f.value(), 0.25f);
    EXPECT_FALSE(b.value());
    EXPECT_EQ(s.value(), "你好");

    // The prefix is read at construction only.
    SaveKit::prefix = "";
    // Without the prefix the key is plain Int, which has no entry, so the default 5 wins over the
    // -7 stored under TempoDrive_Int.
    BindValue<int> bare("Int", 5);
    EXPECT_EQ(bare.value(), 5);
}

TEST_F(BindValueTest, DeleteGoesBackToTheDefaultWithoutAnEvent) {
    BindValue<int> level("Level", 1);
    level.setValue(9);
    int events = 0;
    // Added after setValue(9), so the counter sees only what Delete raises.
    level.onValueChange().AddListener(CallBack<int>([&](int) { ++events; }));
    level.Delete();
    EXPECT_EQ(level.value(), 1);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(SaveKit::HasKey("TempoDrive_Level"));
}

TEST_F(BindValueTest, AnEmptyKeyIsRefused) {
    try {
        BindValue<int> v("", 0);
        FAIL() << "no error";
    } catch (const NimbusFramework::FrameworkException& e) {
        EXPECT_STREQ(e.what(), "BindKey未赋值");
    }
}

// An entry that cannot be read as the value's kind is kept under the backup key before the default
// takes its place, so the next write does not destroy the only copy.
TEST_F(BindValueTest, AnEntryOfAnotherKindOrBeyondThirtyTwoBitsIsBackedUpAndLogged) {
    // Written straight to the store to get entries no BindValue of that type would write: text and
    // a 64-bit number for an int, and a number for a string.
    auto& store = Engine::PreferenceStore::Instance();
    store.SetString("TempoDrive_coin", "5000");
    store.SetInt64("TempoDrive_big", 99999999999);
    store.SetInt("TempoDrive_name", 7);
    store.SetInt("TempoDrive_fine", 12);
    store.Save();

    TestSupport::LogCapture log;
    BindValue<int> coin("coin", 0);
    BindValue<int> big("big", 0);
    BindValue<std::string> name("name", "d");
    BindValue<int> fine("fine", 0);
    EXPECT_EQ(coin.value(), 0);
    // Unlike the other two, this entry does not fall back to its default: it is clamped to the
    // largest int. It is backed up all the same, since the clamped value has lost the stored
    // number.
    EXPECT_EQ(big.value(), 2147483647) << "read saturated, not wrapped";
    EXPECT_EQ(name.value(), "d");
    EXPECT_EQ(fine.value(), 12);
    EXPECT_TRUE(log.Contains("TempoDrive_coin = 5000"));
    EXPECT_TRUE(log.Contains("TempoDrive_big = 99999999999"));
    EXPECT_FALSE(log.Contains("TempoDrive_fine"));

    // Adds to the default: 0 + 22 = 22 replaces the text entry, while 5000 survives only under the
    // backup key.
    coin.Add(22);
    ReopenPreferences();
    auto& reopened = Engine::PreferenceStore::Instance();
    // Backups are read as text, whatever kind the entry had.
    EXPECT_EQ(reopened.GetString("TempoDrive_coin.unreadable", ""), "5000");
    EXPECT_EQ(reopened.GetString("TempoDrive_big.unreadable", ""), "99999999999");
    EXPECT_EQ(reopened.GetString("TempoDrive_name.unreadable", ""), "7");
    EXPECT_EQ(reopened.GetInt("TempoDrive_coin", -1), 22);
    EXPECT_FALSE(reopened.HasKey("TempoDrive_fine.unreadable"));
}

TEST_F(BindValueTest, AddSaturatesInsteadOfWrappingRound) {
    struct Case {
        int start, delta, expected;
    };
    // 2147483640 + 22 would be 2147483662, past the int limit, so it stops at 2147483647. The
    // lowest int is written as a subtraction because 2147483648 does not fit in an int literal.
    const Case cases[] = {
        {2147483647, 22, 2147483647},
        {2147483640, 22, 2147483647},
        {-2147483647 - 1, -1, -2147483647 - 1},
        {5, -7, -2},
        {0, 22, 22},
    };
    for (const Case& c : cases) {
        BindValue<int> coin("coin", 0);
        // The key still holds the previous case's result, so the start value is set explicitly.
        coin.setValue(c.start);
        coin.Add(c.delta);
        EXPECT_EQ(coin.value(), c.expected) << c.start << " + " << c.delta;
        ReopenPreferences();
        // Reads the store as well, so the saturated number is checked on disk and not only in
        // memory.
        EXPECT_EQ(Engine::PreferenceStore::Instance().GetInt("TempoDrive_coin", 0), c.expected);
    }
}

}  // namespace
