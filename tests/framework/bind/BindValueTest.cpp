#include "framework/bind/BindValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "framework/core/FrameworkException.h"
#include "framework/events/CallBack.h"
#include "framework/save/SaveKit.h"
#include "tests/support/GameFixture.h"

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
    coins.onValueChange().AddListener(CallBack<int>([&](int v) {
        Engine::PreferenceStore other(preferencesPath());
        seenOnDisk.push_back(other.GetInt("TempoDrive_Coin", -1));
        EXPECT_EQ(v, 40);
    }));
    // Someone else changes the entry on disk; the bindable value still holds 40.
    Engine::PreferenceStore::Instance().SetInt("TempoDrive_Coin", 99);
    Engine::PreferenceStore::Instance().Save();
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
    BindValue<int> bare("Int", 5);
    EXPECT_EQ(bare.value(), 5);
}

TEST_F(BindValueTest, DeleteGoesBackToTheDefaultWithoutAnEvent) {
    BindValue<int> level("Level", 1);
    level.setValue(9);
    int events = 0;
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

}  // namespace
