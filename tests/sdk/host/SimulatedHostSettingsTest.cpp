/*
 * Checks the simulated host's settings from three sides: the values a fresh object holds, the way
 * a JSON file and then name=value texts change them, and the refusal of bad input. Both routes
 * return a bool and give the reason for a refusal through the error string. Each case works on its
 * own settings object.
 */
#include "sdk/host/SimulatedHostSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace TempoDrive;

TEST(SimulatedHostSettingsTest, DefaultsAreAReadyWatchedVideoAndAnEmptyConfigurationSoon) {
    const SimulatedHostSettings s;
    EXPECT_TRUE(s.videoReady);
    EXPECT_TRUE(s.videoWatched);
    EXPECT_FLOAT_EQ(s.answerDelay, 0.5f);
    EXPECT_TRUE(s.intersReady);
    EXPECT_EQ(s.remoteConfig, "{}");
    EXPECT_FLOAT_EQ(s.remoteConfigDelay, 0.2f);
    EXPECT_EQ(s.networkType, "WIFI");
    EXPECT_EQ(s.country, "US");
}

TEST(SimulatedHostSettingsTest, AFileThenCommandLineOverridesApply) {
    const auto path = std::filesystem::temp_directory_path() / "tempodrive-simhost-settings.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadFile opens it. The inner quotes are escaped because remoteConfig is JSON kept as
    // text, not a nested object.
    std::ofstream(path) << R"({"videoWatched": false, "answerDelay": 1.5, "remoteConfig": "{\"rc_x\":2}"})";
    SimulatedHostSettings s;
    std::string error;
    ASSERT_TRUE(s.LoadFile(path.string(), &error)) << error;
    std::filesystem::remove(path);
    EXPECT_FALSE(s.videoWatched);
    EXPECT_FLOAT_EQ(s.answerDelay, 1.5f);
    EXPECT_EQ(s.remoteConfig, R"({"rc_x":2})");

    // These come after the file, so videoWatched goes from the file's false back to true. The new
    // remoteConfig replaces the file's text and is not merged with it: rc_x is gone afterwards.
    ASSERT_TRUE(s.ApplyOverrides({"country=DE", "videoWatched=true", "remoteConfig={\"rc_y\":1}",
                                  "remoteConfigAnswers=false", "subChannel=1007"},
                                 &error))
        << error;
    EXPECT_EQ(s.country, "DE");
    EXPECT_TRUE(s.videoWatched);
    EXPECT_EQ(s.remoteConfig, R"({"rc_y":1})");
    EXPECT_FALSE(s.remoteConfigAnswers);
    EXPECT_EQ(s.subChannel, 1007);
}

TEST(SimulatedHostSettingsTest, BadSettingsAreRefusedWholeWithAReason) {
    struct Case {
        const char* input;
        bool isJson;
        const char* reason;
    };
    // The colour row puts a good videoWatched=false before an unknown name. As videoWatched must
    // still be true afterwards, the good half may not be applied either.
    for (const Case& c : {Case{R"({"videoReady": "yes"})", true, "videoReady"},
                          Case{R"({"answerDelay": -1})", true, "answerDelay"},
                          Case{R"({"videoWatched": false, "colour": 1})", true, "colour"},
                          Case{R"([1, 2])", true, "JSON对象"}, Case{"{not json", true, "JSON对象"},
                          Case{R"({"analyticsFile": "../../etc/passwd"})", true, "analyticsFile"},
                          Case{R"({"analyticsFile": "/tmp/a.jsonl"})", true, "analyticsFile"},
                          Case{"videoReady", false, "名称=值"},
                          Case{"answerDelay=soon", false, "answerDelay"}, Case{"unknown=1", false, "unknown"},
                          // Beyond anything the field means or holds.
                          Case{R"({"answerDelay": 1e12})", true, "answerDelay"},
                          Case{"advertSeconds=1e12", false, "advertSeconds"},
                          Case{"subChannel=99999999999", false, "subChannel"}}) {
        SimulatedHostSettings s;
        std::string error;
        const bool ok = c.isJson ? s.ApplyJson(c.input, &error) : s.ApplyOverride(c.input, &error);
        EXPECT_FALSE(ok) << c.input;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.input << " -> " << error;
        EXPECT_TRUE(s.videoWatched) << c.input;  // nothing applied
        // The default path has to survive both analyticsFile rows, the one that climbs up with ..
        // and the absolute one.
        EXPECT_EQ(s.analyticsFile, "SimulatedHost/analytics.jsonl") << c.input;
    }
}

}  // namespace
