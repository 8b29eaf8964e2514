#include "data/store/SettingDB.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "framework/audio/AudioSettingsProvider.h"
#include "framework/save/SaveKit.h"
#include "sdk/facade/SdkRuntimeFlags.h"
#include "tests/data/store/StoreFixture.h"

namespace {

using namespace TempoDrive;
using NimbusFramework::AudioSettingsProvider;
using NimbusFramework::SaveKit;

class SettingDBTest : public DataTests::StoreFixture {
protected:
    void TearDown() override {
        SdkRuntimeFlags::isDebug = false;
        StoreFixture::TearDown();
    }
};

TEST_F(SettingDBTest, SettingsAppliedAtLoadFollowTheStoredSlider) {
    struct Case {
        float stored;
        float steering;
    };
    for (const Case& c :
         {Case{0.0f, 1.0f}, Case{0.25f, 2.0f}, Case{1.0f, 5.0f}, Case{1.7f, 5.0f}, Case{-0.3f, 1.0f}}) {
        SaveKit::SetFloat("TempoDrive_sensitivity", c.stored);
        Restart();
        EXPECT_FLOAT_EQ(SettingDB::SteeringSensitivity(DBManager::setting()->sensitivity.value()), c.steering)
            << "stored " << c.stored;
        EXPECT_FLOAT_EQ(DBManager::setting()->sensitivity.value(), c.stored);
    }
}

TEST_F(SettingDBTest, TheDebugFlagTakesEffectAtTheNextStart) {
    DBManager::Init();
    EXPECT_FALSE(SdkRuntimeFlags::isDebug);
    DBManager::setting()->isDebug.setValue(true);
    EXPECT_FALSE(SdkRuntimeFlags::isDebug);
    Restart();
    EXPECT_TRUE(SdkRuntimeFlags::isDebug);
}

TEST_F(SettingDBTest, TheAudioSystemReadsTheVolumesAndHearsTheirChanges) {
    EXPECT_EQ(AudioSettingsProvider::Current(), nullptr);
    SaveKit::SetFloat("TempoDrive_soundVolume", 0.25f);
    DBManager::Init();
    AudioSettingsProvider* volumes = AudioSettingsProvider::Current();
    ASSERT_NE(volumes, nullptr);
    EXPECT_FLOAT_EQ(volumes->musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(volumes->soundVolume(), 0.25f);

    float heard = -1;
    volumes->onMusicVolumeChange().AddListener(NimbusFramework::CallBack<float>([&](float v) { heard = v; }));
    DBManager::setting()->musicVolume.setValue(0.4f);
    EXPECT_FLOAT_EQ(heard, 0.4f);
    EXPECT_FLOAT_EQ(volumes->musicVolume(), 0.4f);

    DBManager::ResetForTests();
    EXPECT_EQ(AudioSettingsProvider::Current(), nullptr);  // never left pointing at a store that is gone
}

}  // namespace
