/*
 * Checks how CommandLine::Parse turns an argument list into fields, and how it refuses bad input.
 * Parse fills the object it is given and returns a message, which is empty on success. The
 * accepting tests therefore assert an empty message before they look at fields, and the refusing
 * test looks for the option's name in the message.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace TempoDrive;

namespace {

TEST(CommandLineTest, ReadsTheHeadlessPlayersOptions) {
    CommandLine c;
    // Every value differs from its neighbours', so an option stored in the wrong field shows up.
    const std::string error = CommandLine::Parse({"--headless",     "--autoplay",
                                                  "--mode",         "pvp",
                                                  "--song",         "HOT03",
                                                  "--races",        "3",
                                                  "--miss",         "0.25",
                                                  "--crash",        "all",
                                                  "--revive",       "accept",
                                                  "--max-revives",  "1",
                                                  "--script",       "s.json",
                                                  "--sdk-settings", "host.json",
                                                  "--sdk",          "videoWatched=false",
                                                  "--sdk",          "country=DE",
                                                  "--seed",         "7",
                                                  "--report",       "r.json"},
                                                 c);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(c.headless);
    EXPECT_TRUE(c.autoplay);
    EXPECT_EQ(c.mode, "pvp");
    EXPECT_EQ(c.song, "HOT03");
    EXPECT_EQ(c.races, 3);
    EXPECT_DOUBLE_EQ(c.missRate, 0.25);
    // "all" is stored as -1, a value for no limit that can't be typed as such a number by mistake:
    // "-2" is refused in the table of wrong options below.
    EXPECT_EQ(c.crashes, -1);
    EXPECT_TRUE(c.reviveAccept);
    EXPECT_EQ(c.maxRevives, 1);
    EXPECT_EQ(c.scriptPath, "s.json");
    EXPECT_EQ(c.sdkSettingsPath, "host.json");
    // --sdk may be given more than once; the settings are kept whole and in the order given, not
    // split at "=".
    EXPECT_EQ(c.sdkOverrides, (std::vector<std::string>{"videoWatched=false", "country=DE"}));
    EXPECT_EQ(c.seed, 7u);
    EXPECT_EQ(c.reportPath, "r.json");
}

TEST(CommandLineTest, AutoplayHoldsAPauseHalfASecondUnlessToldOtherwise) {
    // Two objects are used so that the default of 0.5 is read from one that has seen no
    // --pause-hold.
    CommandLine plain, held;
    ASSERT_EQ(CommandLine::Parse({"--autoplay"}, plain), "");
    EXPECT_DOUBLE_EQ(plain.pauseHold, 0.5);
    ASSERT_EQ(CommandLine::Parse({"--autoplay", "--pause-hold", "30"}, held), "");
    EXPECT_DOUBLE_EQ(held.pauseHold, 30.0);
}

TEST(CommandLineTest, ReadsTheMeasuringOptions) {
    CommandLine c;
    // The first two options are switches without a value, so "--no-glow" must not swallow the
    // option after it.
    ASSERT_EQ(CommandLine::Parse({"--no-frame-limit", "--no-glow", "--glow-alternate", "30"}, c), "");
    EXPECT_TRUE(c.noFrameLimit);
    EXPECT_TRUE(c.noGlow);
    EXPECT_EQ(c.glowAlternate, 30);
}

TEST(CommandLineTest, AWrongOptionOrValueIsNamedInTheMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // Each row breaks one rule: a value missing at the end of the list, a word where a number is
    // due, a number out of range, an empty name, or an unknown option. "--sdk" needs a name before
    // "=", so both "videoWatched" and "=1" fail. For --max-seconds, "1e300" is a finite double and
    // is refused for its size, whereas "1e999" doesn't fit a double at all.
    const Case cases[] = {
        {{"--mode", "arcade"}, "--mode"},
        {{"--mode"}, "--mode"},
        {{"--races", "0"}, "--races"},
        {{"--races", "two"}, "--races"},
        {{"--miss", "1.5"}, "--miss"},
        {{"--pause-hold", "-1"}, "--pause-hold"},
        {{"--crash", "-2"}, "--crash"},
        {{"--revive", "maybe"}, "--revive"},
        {{"--max-revives", "x"}, "--max-revives"},
        {{"--script"}, "--script"},
        {{"--song", ""}, "--song"},
        {{"--sdk", "videoWatched"}, "--sdk"},
        {{"--sdk", "=1"}, "--sdk"},
        {{"--frames", "-1"}, "--frames"},
        {{"--glow-alternate", "0"}, "--glow-alternate"},
        {{"--clock", "tomorrow"}, "--clock"},
        {{"--autoplayy"}, "--autoplayy"},
        // Values that compare false with every bound, or that no run could ever finish.
        {{"--frame-time", "nan"}, "--frame-time"},
        {{"--frame-time", "1e-300"}, "--frame-time"},
        {{"--frame-time", "inf"}, "--frame-time"},
        {{"--miss", "nan"}, "--miss"},
        {{"--miss", "-nan"}, "--miss"},
        {{"--max-seconds", "nan"}, "--max-seconds"},
        {{"--max-seconds", "inf"}, "--max-seconds"},
        {{"--max-seconds", "1e300"}, "--max-seconds"},
        {{"--crash-from", "nan"}, "--crash-from"},
        {{"--max-seconds", "1e999"}, "--max-seconds"},
    };
    for (const Case& c : cases) {
        CommandLine out;
        const std::string error = CommandLine::Parse(c.args, out);
        // Only the option's name is looked for, so the wording of a message may change freely. An
        // empty message, meaning the arguments were accepted, fails too, as the name is not found
        // in it.
        EXPECT_NE(error.find(c.named), std::string::npos) << "'" << error << "' for " << c.args.front();
    }
}

}  // namespace
