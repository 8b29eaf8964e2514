/*
 * Tests how the settings are loaded, repaired and applied. Most tests plant a value under its key,
 * call Restart(), and then check the value in memory, the text or number now in the save, and the
 * log. Stored values are examined during the load, so a planted value has no effect until the next
 * start. Two tests also follow a setting out of the store, into SdkRuntimeFlags::isDebug and into
 * the provider that the audio system reads.
 */
#include "data/store/SettingDB.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "framework/audio/AudioSettingsProvider.h"
#include "framework/save/SaveKit.h"
#include "sdk/facade/SdkRuntimeFlags.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace TempoDrive;
using NimbusFramework::AudioSettingsProvider;
using NimbusFramework::SaveKit;

// Adds no DBManager::Init() to the set-up, so each test decides what is in the save before the
// stores load for the first time.
class SettingDBTest : public DataTests::StoreFixture {
protected:
    void TearDown() override {
        // The flag is static and outlives the stores, so leaving it on would change the tests that
        // run later in the same process.
        SdkRuntimeFlags::isDebug = false;
        StoreFixture::TearDown();
    }
};

TEST_F(SettingDBTest, SettingsAppliedAtLoadFollowTheStoredSlider) {
    struct Case {
        float stored;
        float steering;
        float kept;  // what the store holds after the start
    };
    // The slider runs from 0 to 1 and the steering value from 1 to 5, as 1 + 4 * slider: 0.25
    // gives 2. Stored values outside the range are clamped first, so 1.7 is kept as 1.0 and gives
    // 5, and -0.3 is kept as 0 and gives 1.
    for (const Case& c : {Case{0.0f, 1.0f, 0.0f}, Case{0.25f, 2.0f, 0.25f}, Case{1.0f, 5.0f, 1.0f},
                          Case{1.7f, 5.0f, 1.0f}, Case{-0.3f, 1.0f, 0.0f}}) {
        SaveKit::SetFloat("TempoDrive_sensitivity", c.stored);
        TestSupport::LogCapture log;
        Restart();
        EXPECT_FLOAT_EQ(SettingDB::SteeringSensitivity(DBManager::setting()->sensitivity.value()), c.steering)
            << "stored " << c.stored;
        EXPECT_FLOAT_EQ(DBManager::setting()->sensitivity.value(), c.kept);
        // The default of -1 lies outside the slider's range, so a missing key cannot pass for a
        // stored value.
        EXPECT_FLOAT_EQ(SaveKit::GetFloat("TempoDrive_sensitivity", -1.0f), c.kept);
        // A log line is expected exactly when the load had to change the value.
        EXPECT_EQ(log.Contains("设置 TempoDrive_sensitivity 的值"), c.kept != c.stored)
            << "stored " << c.stored;
    }
}

TEST_F(SettingDBTest, DamagedStoredSettingsAreRepairedAndLogged) {
    SaveKit::SetString("TempoDrive_musicVolume", "loud");
    SaveKit::SetFloat("TempoDrive_soundVolume", 3.0f);
    // As a number 1 would be in range, but it is stored as an int where a float belongs. The type
    // decides, so the setting falls back to 0.5 instead of becoming 1.0.
    SaveKit::SetInt("TempoDrive_sensitivity", 1);
    SaveKit::SetString("TempoDrive_vibrate", "yes");
    SaveKit::SetString("TempoDrive_language", "FR");
    TestSupport::LogCapture log;
    Restart();
    SettingDB& settings = *DBManager::setting();
    EXPECT_FLOAT_EQ(settings.musicVolume.value(), 1.0f);
    // This 1.0 is the clamped 3.0, while the music volume above is 1.0 because text of the wrong
    // type gives way to the default.
    EXPECT_FLOAT_EQ(settings.soundVolume.value(), 1.0f);
    EXPECT_FLOAT_EQ(settings.sensitivity.value(), 0.5f);
    EXPECT_FLOAT_EQ(SettingDB::SteeringSensitivity(settings.sensitivity.value()), 3.0f);
    EXPECT_TRUE(settings.vibrate.value());
    EXPECT_EQ(settings.language.value(), "EN");
    EXPECT_TRUE(log.Contains("设置 TempoDrive_musicVolume 的类型无效"));
    EXPECT_TRUE(log.Contains("设置 TempoDrive_soundVolume 的值 3.000000 超出 0 到 1"));
    EXPECT_TRUE(log.Contains("设置 TempoDrive_sensitivity 的类型无效"));
    EXPECT_TRUE(log.Contains("设置 TempoDrive_vibrate 的值无效"));
    EXPECT_TRUE(log.Contains("语言设置无效: \"FR\""));

    // Repaired once: the next start finds sound settings and logs nothing.
    TestSupport::LogCapture again;
    // The first load wrote the repaired values back under their keys; without that, the same
    // errors would be logged at every start.
    Restart();
    EXPECT_EQ(again.ErrorCount(), 0);
    EXPECT_FLOAT_EQ(SaveKit::GetFloat("TempoDrive_musicVolume", -1.0f), 1.0f);
}

TEST_F(SettingDBTest, AudioOffsetsAreKeptPerOutputAndRepairedAtLoad) {
    DBManager::Init();
    SettingDB* settings = DBManager::setting();
    EXPECT_EQ(settings->AudioOffsetMs("Headphones"), 0);
    EXPECT_TRUE(settings->SetAudioOffsetMs("Headphones", 40));
    // A result of true means that something was stored, not that it was stored unchanged: -900 is
    // limited to the lowest allowed offset.
    EXPECT_TRUE(settings->SetAudioOffsetMs("Speakers", -900));
    EXPECT_FALSE(settings->SetAudioOffsetMs("", 25)) << "an output without a name stores nothing";
    Restart();
    settings = DBManager::setting();
    EXPECT_EQ(settings->AudioOffsetMs("Headphones"), 40);
    EXPECT_EQ(settings->AudioOffsetMs("Speakers"), -SettingDB::kMaxAudioOffsetMs);
    EXPECT_EQ(settings->audioOffsets.value().count(""), 0u);

    // Planted directly in the save, because SetAudioOffsetMs() would limit or refuse these values.
    // Of the three entries, A is clamped, the nameless one is dropped and B stays as it is, which
    // leaves two.
    SaveKit::SetString("TempoDrive_audioOffsets", R"({"A": 9000, "": 12, "B": -20})");
    TestSupport::LogCapture log;
    Restart();
    settings = DBManager::setting();
    EXPECT_EQ(settings->AudioOffsetMs("A"), SettingDB::kMaxAudioOffsetMs);
    EXPECT_EQ(settings->AudioOffsetMs("B"), -20);
    EXPECT_EQ(settings->audioOffsets.value().size(), 2u);
    EXPECT_TRUE(log.Contains("超出范围"));
    EXPECT_TRUE(log.Contains("没有设备名"));

    // Text in place of a number is not repaired like an out-of-range number: the map comes up
    // empty.
    SaveKit::SetString("TempoDrive_audioOffsets", R"({"A": "late"})");
    Restart();
    EXPECT_TRUE(DBManager::setting()->audioOffsets.value().empty()) << "an unreadable record is set aside";
}

TEST_F(SettingDBTest, TheDebugFlagTakesEffectAtTheNextStart) {
    DBManager::Init();
    EXPECT_FALSE(SdkRuntimeFlags::isDebug);
    // setValue() changes the stored setting only; the runtime flag takes it over when the stores
    // start.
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

    // No volume is ever -1, so the 0.4 checked below must have come through the listener.
    float heard = -1;
    volumes->onMusicVolumeChange().AddListener(NimbusFramework::CallBack<float>([&](float v) { heard = v; }));
    DBManager::setting()->musicVolume.setValue(0.4f);
    EXPECT_FLOAT_EQ(heard, 0.4f);
    EXPECT_FLOAT_EQ(volumes->musicVolume(), 0.4f);

    // Restart() would not do here, since its Init() would set up a new provider before the cleared
    // pointer could be seen.
    DBManager::ResetForTests();
    EXPECT_EQ(AudioSettingsProvider::Current(), nullptr);  // never left pointing at a store that is gone
}

}  // namespace
