/*
 * Starts the game three times on one temporary directory: a first race to get past the tutorial, a
 * scripted walk through the settings views, and an autoplayed race that must run with the changed
 * values. The settings pass from the second run to the third through the data saved in that
 * directory. The reported settings are checked after both, and the vibration count and music gain
 * of the last race show that they take effect.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

// Every setting changed through its view by clicks and slider drags, then found stored and applied by
// the next start of the game on the same data.
TEST(SettingsE2E, SettingsChangedInTheViewsAreStoredAndAppliedAfterARestart) {
    E2E::TempDir dir;
    // The first race is the tutorial, whose lobby has no settings button.
    const E2E::RunResult first =
        E2E::Run(dir, {"--autoplay", "--races", "1", "--max-seconds", "400"}, "first.json");
    ASSERT_EQ(first.status, 0) << first.err;
    // This baseline gives the later count of 0 its meaning: with vibration on, a race does produce
    // vibrations.
    EXPECT_GT(first.report.at("settings").at("vibrations").get<int>(), 0)
        << "vibration on: the race vibrates";

    // The SettingView times rise through the whole script and leave room for the views opened in
    // between. BtnMusic is clicked at 0.8 and its view closed 2.0 after opening, about 2.8 in all,
    // before BtnSensitivity at 4.0. Lengthening a step in one of those views may mean moving the
    // later SettingView times as well. The ten presses of BtnDebug come before the panel's input
    // is used.
    dir.Write("settings.json", R"({"actions": [
        {"view": "GameView", "after": 2.5, "click": "Menu/TopBar/BtnSetting"},
        {"view": "SettingView", "after": 0.8, "click": "Main/SettingPage/SettingPage/Rows/BtnMusic"},
        {"view": "MusicSettingView", "after": 0.8, "drag": {"from": [0.86, 0.49], "by": [-0.506, 0], "seconds": 0.4}},
        {"view": "MusicSettingView", "after": 2.0, "click": "Main/BtnCloseCorner"},
        {"view": "SettingView", "after": 4.0, "click": "Main/SettingPage/SettingPage/Rows/BtnSensitivity"},
        {"view": "SensitivitySettingView", "after": 0.8, "drag": {"from": [0.5, 0.48], "by": [0.3, 0], "seconds": 0.3}},
        {"view": "SensitivitySettingView", "after": 1.6, "click": "Main/BtnReset"},
        {"view": "SensitivitySettingView", "after": 2.2, "click": "Main/BtnCloseCorner"},
        {"view": "SettingView", "after": 7.5, "click": "Main/SettingPage/SettingPage/Rows/BtnVibrate"},
        {"view": "SettingView", "after": 8.0, "click": "Main/SettingPage/SettingPage/Rows/BtnReducedFlash"},
        {"view": "SettingView", "after": 8.5, "click": "Main/SettingPage/SettingPage/Rows/BtnLanguage"},
        {"view": "LanguageSettingView", "after": 0.8, "click": "Main/Toggles/ZH"},
        {"view": "LanguageSettingView", "after": 1.4, "click": "Main/BtnClose"},
        {"view": "SettingView", "after": 11.0, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 11.1, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 11.2, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 11.3, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 11.4, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 11.5, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 11.6, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 11.7, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 11.8, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 11.9, "click": "Main/BtnDebug"},
        {"view": "SettingView", "after": 12.3, "click": "DebugPanel/Main/PassInput"},
        {"view": "SettingView", "after": 12.5, "type": "not-it"},
        {"view": "SettingView", "after": 12.7, "click": "DebugPanel/Main/BtnConfirm"},
        {"view": "SettingView", "after": 16.0, "click": "DebugPanel/Main/BtnClose"},
        {"view": "SettingView", "after": 17.0, "click": "Main/BtnReturn"},
        {"at": 26, "quit": true}
    ]})");
    const E2E::RunResult change =
        E2E::Run(dir, {"--script", dir.File("settings.json"), "--max-seconds", "120"}, "change.json");
    ASSERT_EQ(change.status, 0) << change.err;
    const json& changed = change.report.at("settings");
    // The drag ends at 0.86 - 0.506 = 0.354 across the screen, which corresponds to a volume near
    // 0.3, hence the wide tolerance.
    EXPECT_NEAR(changed.at("musicVolume").get<double>(), 0.3, 0.05);  // the drag's end
    EXPECT_DOUBLE_EQ(changed.at("sensitivity").get<double>(), 0.5);   // reset after a drag
    EXPECT_DOUBLE_EQ(changed.at("steering").get<double>(), 3.0);
    EXPECT_FALSE(changed.at("vibrate").get<bool>());
    EXPECT_TRUE(changed.at("reducedFlashing").get<bool>());
    EXPECT_EQ(changed.at("language"), "ZH");
    EXPECT_EQ(changed.at("languageShown"), "ZH");
    EXPECT_FALSE(changed.at("isDebug").get<bool>()) << "a wrong phrase sets nothing";

    // The forced crash gives the game an occasion to vibrate; without it a count of 0 would prove
    // little, which is why the crash count is checked as well.
    const E2E::RunResult again =
        E2E::Run(dir, {"--autoplay", "--races", "1", "--crash", "1", "--max-seconds", "400"}, "again.json");
    ASSERT_EQ(again.status, 0) << again.err;
    const json& applied = again.report.at("settings");
    EXPECT_EQ(applied.at("languageShown"), "ZH");
    EXPECT_DOUBLE_EQ(applied.at("steering").get<double>(), 3.0);
    EXPECT_EQ(applied.at("vibrations").get<int>(), 0) << "vibration off: a crash does not vibrate";
    const json& race = again.report.at("races").at(0);
    EXPECT_GE(race.at("crashes").get<int>(), 1);
    // Comparing with the volume reported by the previous run, not with 0.3, takes the drag's
    // inexactness out of the check and allows the tight tolerance.
    EXPECT_NEAR(race.at("musicGain").get<double>(), changed.at("musicVolume").get<double>(), 1e-4);
}

}  // namespace
