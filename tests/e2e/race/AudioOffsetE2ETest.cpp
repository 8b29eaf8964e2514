#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "tests/e2e/race/E2ERun.h"

using nlohmann::json;

namespace {

// The calibration's click schedule, seconds from the tap that starts it.
constexpr double kLead = 0.6, kInterval = 0.6;
constexpr int kCountIn = 4, kBeats = 16;

// A script that opens the calibration from the lobby's settings, starts it and presses space 40 ms
// after each of the 16 measured clicks (frames of 10 ms: every press lands on its millisecond), then
// leaves the settings. Presses come half a frame before their frame, so rounding cannot move them.
std::string CalibrationScript(double lateSeconds) {
    constexpr double kStart = 0.51;  // the start tap, after the view opened
    std::ostringstream s;
    s << R"({"actions": [
        {"view": "GameView", "after": 2.5, "click": "Menu/TopBar/BtnSetting"},
        {"view": "SettingView", "after": 0.8, "click": "Main/SettingPage/SettingPage/Rows/BtnAudioOffset"},
        {"view": "AudioOffsetView", "after": )"
      << kStart - 0.005 << R"(, "click": "Main/Pad"},)";
    for (int b = 0; b < kBeats; ++b) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "\n        {\"view\": \"AudioOffsetView\", \"after\": %.3f, \"key\": \"space\"},",
                      kStart + kLead + kInterval * (kCountIn + b) + lateSeconds - 0.005);
        s << line;
    }
    const double end = kStart + kLead + kInterval * (kCountIn + kBeats) + 1.5;
    s << "\n        {\"view\": \"AudioOffsetView\", \"after\": " << end
      << R"(, "click": "Main/BtnCloseCorner"},
        {"view": "AudioOffsetView", "after": )"
      << end + 0.5 << R"(, "in": "SettingView", "click": "Main/BtnReturn"},
        {"view": "AudioOffsetView", "after": )"
      << end + 2.0 << R"(, "quit": true}
    ]})";
    return s.str();
}

// Taps 40 ms late on the 16 clicks store 40 ms for the output, and the next race keeps its time that
// much behind the song.
TEST(AudioOffsetE2E, TapsFortyMillisecondsLateAreStoredAndTheNextRaceAppliesThem) {
    E2E::TempDir dir;
    const std::vector<std::string> frames = {"--frame-time", "0.01"};
    // The first race is the tutorial, whose lobby has no settings button.
    std::vector<std::string> args = {"--autoplay", "--races", "1", "--max-seconds", "400"};
    args.insert(args.end(), frames.begin(), frames.end());
    const E2E::RunResult first = E2E::Run(dir, args, "first.json");
    ASSERT_EQ(first.status, 0) << first.err;
    const json& before = first.report.at("races").at(0);
    EXPECT_EQ(before.at("audioOffsetMs").get<int>(), 0);
    const std::string device = before.at("audioDevice").get<std::string>();
    EXPECT_FALSE(device.empty());

    dir.Write("calibrate.json", CalibrationScript(0.040));
    std::vector<std::string> calibrate = {"--script", dir.File("calibrate.json"), "--max-seconds", "120"};
    calibrate.insert(calibrate.end(), frames.begin(), frames.end());
    const E2E::RunResult run = E2E::Run(dir, calibrate, "calibrated.json");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const json& offsets = run.report.at("settings").at("audioOffsets");
    ASSERT_TRUE(offsets.contains(device)) << offsets.dump();
    EXPECT_NEAR(offsets.at(device).get<int>(), 40, 3);

    const E2E::RunResult next = E2E::Run(dir, args, "next.json");
    ASSERT_EQ(next.status, 0) << next.err;
    const json& after = next.report.at("races").at(0);
    EXPECT_EQ(after.at("audioOffsetMs").get<int>(), offsets.at(device).get<int>());
    // The song runs that far ahead of the race at every beat it passes.
    EXPECT_NEAR(after.at("beatLagMs").get<double>() - before.at("beatLagMs").get<double>(),
                offsets.at(device).get<double>(), 3.0);
    EXPECT_EQ(after.at("outcome"), "win");
}

}  // namespace
