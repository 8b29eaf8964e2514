/*
 * Checks the parameters that OperationManager serves through its static readers: their defaults,
 * how a received set overrides them, and what is cached. The first fixture hands answer texts
 * straight to OnRequestRemoteConfigCompleted, then compares the readers, the applied set and the
 * copy in userInfo()->operationConfig. The second lets the request travel through the SDK to a
 * simulated host, advancing frame by frame. The applied set outlives a single read, so loops over
 * several answers call ResetForTests first, and the stores must be initialised before any
 * parameter is read.
 */
#include "data/operation/OperationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/save/SaveKit.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/sdk/facade/SdkFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace TempoDrive;
using OM = OperationManager;

class OperationManagerTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        // DBManager::userInfo() is null until Init has run, and the tests below dereference it to
        // reach the cached answer.
        StoreFixture::SetUp();
        DBManager::Init();
    }
};

// Streams the value so that ints and floats can share one table of expected texts. Default stream
// precision is six significant digits, so the float 0.07f prints as "0.07" and not with its binary
// rounding error.
template <class T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

struct Parameter {
    const char* key;
    // Kept as a callable so that each use asks the reader again and sees the set applied at that
    // moment, not the one present when the table was built.
    std::function<std::string()> read;
    const char* defaultText;
};

// Every parameter in reading order, with its built-in default as text.
const std::vector<Parameter>& Parameters() {
    // Built once, on the first call. The order of the rows matters, because the shipped list is
    // compared with this one index by index; a new parameter has to go in at the same position in
    // both.
    static const std::vector<Parameter> all = {
        {"rc_is_firebase", [] { return Text(OM::rc_is_firebase()); }, "-1"},
        {"rc_level_lifenum", [] { return Text(OM::rc_level_lifenum()); }, "2"},
        {"rc_is_end_play_music", [] { return Text(OM::rc_is_end_play_music()); }, "0"},
        {"rc_show_reward_state", [] { return Text(OM::rc_show_reward_state()); }, "0"},
        {"rc_show_high_road", [] { return Text(OM::rc_show_high_road()); }, "0"},
        {"rc_obstacle_density", [] { return Text(OM::rc_obstacle_density()); }, "0.07"},
        {"rc_top_song_sort", [] { return OM::rc_top_song_sort(); }, ""},
        {"rc_new_ispull_power", [] { return Text(OM::rc_new_ispull_power()); }, "1"},
        {"rc_rhythm_type", [] { return Text(OM::rc_rhythm_type()); }, "3"},
        {"rc_hit_rhythm_strength", [] { return Text(OM::rc_hit_rhythm_strength()); }, "1"},
        {"rc_fail_no_reward", [] { return Text(OM::rc_fail_no_reward()); }, "0"},
        {"rc_reward_vehicle_id", [] { return OM::rc_reward_vehicle_id(); }, "1|7,5|12,10|11,15|17"},
        {"rc_rhythm_interval", [] { return Text(OM::rc_rhythm_interval()); }, "400"},
        {"rc_trap_first_show_level", [] { return OM::rc_trap_first_show_level(); },
         "1|7|700,2|20|700,3|30|700,4|40|700"},
        {"rc_show_banner", [] { return Text(OM::rc_show_banner()); }, "1"},
        {"rc_vehicle_speed", [] { return Text(OM::rc_vehicle_speed()); }, "75"},
        {"rc_score_to_coin_ratio", [] { return Text(OM::rc_score_to_coin_ratio()); }, "0.02"},
        {"rc_use_local_guide", [] { return Text(OM::rc_use_local_guide()); }, "1"},
        {"rc_use_road_side", [] { return Text(OM::rc_use_road_side()); }, "1"},
        {"rc_rhythm_infinite_interval", [] { return Text(OM::rc_rhythm_infinite_interval()); }, "400"},
        {"rc_active_presentation_infinite_mode",
         [] { return Text(OM::rc_active_presentation_infinite_mode()); }, "1"},
        {"rc_show_tube", [] { return Text(OM::rc_show_tube()); }, "0"},
        {"rc_show_wireframe", [] { return Text(OM::rc_show_wireframe()); }, "0"},
        {"rc_sign_lv_less_times", [] { return Text(OM::rc_sign_lv_less_times()); }, "3"},
        {"rc_ad_newuser_intershow", [] { return Text(OM::rc_ad_newuser_intershow()); }, "0"},
        {"rc_first_show_infinite", [] { return Text(OM::rc_first_show_infinite()); }, "2"},
        {"rc_view_layout_type_enum", [] { return OM::rc_view_layout_type_enum(); }, "new_game_layout_type1"},
        {"rc_diff_changes_first_level", [] { return OM::rc_diff_changes_first_level(); },
         "0.02|3,0.1|5,0.9|7"},
        {"rc_rate_level", [] { return Text(OM::rc_rate_level()); }, "100"},
        {"rc_pupop_keyrewardview", [] { return Text(OM::rc_pupop_keyrewardview()); }, "0"},
    };
    return all;
}

TEST_F(OperationManagerTest, WithoutARemoteSetEveryParameterHasItsDefault) {
    for (const Parameter& p : Parameters())
        EXPECT_EQ(p.read(), p.defaultText) << p.key;
    // With no answer and nothing cached, the applied set is an empty JSON object.
    EXPECT_EQ(OM::CurrentSetText(), "{}");
    // The default "1|7,5|12,10|11,15|17" is cut at the commas into entries and at the bar into two
    // numbers, so "5|12" becomes {5, 12}.
    EXPECT_EQ(OM::GetVehicleAwardConfig(),
              (std::vector<std::pair<int, int>>{{1, 7}, {5, 12}, {10, 11}, {15, 17}}));
}

TEST_F(OperationManagerTest, TheShippedParameterListNamesExactlyTheParameters) {
    const auto& items = OM::m_Config();
    // A fatal check, because the loop below uses the same index for both lists and would run past
    // the end of the shorter one.
    ASSERT_EQ(items.size(), Parameters().size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].key, Parameters()[i].key);
        EXPECT_EQ(items[i].defaultValue, Parameters()[i].defaultText) << items[i].key;
    }
    // Counting from zero, entry 15 is rc_vehicle_speed. The description is taken from the item
    // itself, so this fixes the layout of the text but not the wording of the description.
    EXPECT_EQ(items[15].ToString(),
              "Key: rc_vehicle_speed, Desc: " + items[15].desc + ", DefaultValue: 75, Type: Int");
}

TEST_F(OperationManagerTest, AReceivedSetIsCachedAppliedAndUsedOnTheNextStart) {
    TestSupport::LogCapture log;
    OM::OnRequestRemoteConfigCompleted(R"({"rc_vehicle_speed": 90})");
    EXPECT_TRUE(log.Contains(R"(云控配置: {"rc_vehicle_speed": 90})"));
    EXPECT_EQ(OM::rc_vehicle_speed(), 90);
    // The cache holds the answer exactly as received, including the space after the colon.
    EXPECT_EQ(DBManager::userInfo()->operationConfig.value(), R"({"rc_vehicle_speed": 90})");
    // An answer may name only some parameters; those it leaves out keep their defaults.
    for (const Parameter& p : Parameters())
        if (std::string(p.key) != "rc_vehicle_speed") {
            EXPECT_EQ(p.read(), p.defaultText) << p.key;
        }

    Restart();
    // No answer is handed over after the restart, so 90 can only come from the cached text.
    EXPECT_EQ(OM::rc_vehicle_speed(), 90);
    EXPECT_TRUE(OM::HasKey("rc_vehicle_speed"));
}

TEST_F(OperationManagerTest, ValuesAreReadThroughTheirTextAndKeepTheDefaultWhenItDoesNotParse) {
    struct Case {
        const char* set;
        int speed;      // rc_vehicle_speed, default 75
        int interval;   // rc_rhythm_interval, default 400
        float density;  // rc_obstacle_density, default 0.07
    };
    // A string and a number are treated alike: "90", 90 and 90.0 all give 90, and surrounding
    // blanks or one leading plus sign are accepted. An int refuses 90.5, "4e2", true and
    // 3000000000, which does not fit 32 bits; a float refuses "nan" and 1e60. Parsing is not
    // sufficient either: -5 and a density of 2 are readable numbers, yet the defaults 75 and 0.07
    // stay.
    const Case cases[] = {
        {R"({"rc_rhythm_interval": "abc"})", 75, 400, 0.07f},
        {R"({"rc_vehicle_speed": "90", "rc_rhythm_interval": " 350 "})", 90, 350, 0.07f},
        {R"({"rc_vehicle_speed": 90.0, "rc_rhythm_interval": "+300"})", 90, 300, 0.07f},
        {R"({"rc_vehicle_speed": 90.5, "rc_rhythm_interval": "4e2"})", 75, 400, 0.07f},
        {R"({"rc_vehicle_speed": 3000000000, "rc_rhythm_interval": true})", 75, 400, 0.07f},
        {R"({"rc_vehicle_speed": null, "rc_obstacle_density": "0.125"})", 75, 400, 0.125f},
        {R"({"rc_obstacle_density": 1e-1, "rc_rhythm_interval": "+-5"})", 75, 400, 0.1f},
        {R"({"rc_obstacle_density": "nan", "rc_vehicle_speed": -5})", 75, 400, 0.07f},
        {R"({"rc_obstacle_density": "1e60"})", 75, 400, 0.07f},
        {R"({"rc_obstacle_density": 2})", 75, 400, 0.07f},
    };
    for (const Case& c : cases) {
        // Each case starts without the set applied by the one before, because it relies on the
        // defaults of the names it leaves out.
        OM::ResetForTests();
        OM::OnRequestRemoteConfigCompleted(c.set);
        EXPECT_EQ(OM::rc_vehicle_speed(), c.speed) << c.set;
        EXPECT_EQ(OM::rc_rhythm_interval(), c.interval) << c.set;
        EXPECT_FLOAT_EQ(OM::rc_obstacle_density(), c.density) << c.set;
    }
}

TEST_F(OperationManagerTest, AValueOutOfItsRangeIsLoggedUsesTheDefaultAndTheAnswerIsNotCached) {
    struct Case {
        const char* key;
        const char* value;
        std::function<std::string()> read;
        const char* expected;
    };
    // The 120 row is the one accepted value; it shows that the speed check lets ordinary numbers
    // through while 0 and the largest 32-bit int fall back to 75.
    const Case cases[] = {
        {"rc_vehicle_speed", "0", [] { return Text(OM::rc_vehicle_speed()); }, "75"},
        {"rc_vehicle_speed", "2147483647", [] { return Text(OM::rc_vehicle_speed()); }, "75"},
        {"rc_vehicle_speed", "120", [] { return Text(OM::rc_vehicle_speed()); }, "120"},
        {"rc_level_lifenum", "0", [] { return Text(OM::rc_level_lifenum()); }, "2"},
        {"rc_obstacle_density", "-0.5", [] { return Text(OM::rc_obstacle_density()); }, "0.07"},
        {"rc_score_to_coin_ratio", "1e9", [] { return Text(OM::rc_score_to_coin_ratio()); }, "0.02"},
        {"rc_rhythm_interval", "-1", [] { return Text(OM::rc_rhythm_interval()); }, "400"},
        {"rc_show_reward_state", "7", [] { return Text(OM::rc_show_reward_state()); }, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        OM::ResetForTests();
        // Clears what an earlier case cached. The accepted 120 answer is stored, so without this
        // the next rejected row would find that text where it expects "{}".
        DBManager::userInfo()->operationConfig.setValue("{}");
        TestSupport::LogCapture log;
        // The first row builds {"rc_vehicle_speed": 0, "rc_rate_level": 7}. The second member is
        // valid each time, to show that one bad value does not discard its neighbours.
        const std::string answer = std::string("{\"") + c.key + "\": " + c.value + ", \"rc_rate_level\": 7}";
        OM::OnRequestRemoteConfigCompleted(answer);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(OM::rc_rate_level(), 7) << "the valid members of the answer apply";
        // A row counts as rejected when the expected text differs from the value sent: "75"
        // against "0" is rejected, "120" against "120" is not. An accepted row must therefore
        // spell its value the way Text prints it.
        const bool rejected = std::string(c.expected) != c.value;
        EXPECT_EQ(log.Contains("云控参数超出范围，使用默认值: " + std::string(c.key)), rejected);
        EXPECT_EQ(DBManager::userInfo()->operationConfig.value(), rejected ? "{}" : answer)
            << "a failing answer is not kept for the next start";
    }

    // A cache written before the ranges existed is dropped at start, so the SDK is asked again.
    OM::ResetForTests();
    // Written straight into the store, so the range check on received answers does not see it.
    DBManager::userInfo()->operationConfig.setValue(R"({"rc_vehicle_speed": 0})");
    TestSupport::LogCapture log;
    // This read has to come before the next check: it is the first one after the reset, and it
    // loads the cache, finds the 0 and puts "{}" in its place.
    EXPECT_EQ(OM::rc_vehicle_speed(), 75);
    EXPECT_EQ(DBManager::userInfo()->operationConfig.value(), "{}");
    EXPECT_TRUE(log.Contains("缓存的云控配置含超出范围的参数"));
}

TEST_F(OperationManagerTest, ReadersFollowTheKindOfTheirValue) {
    // None of these names is a known parameter, so the generic readers work on whatever key the
    // set holds.
    OM::OnRequestRemoteConfigCompleted(
        R"({"s": "text", "n": 12, "f": 0.5, "b": "TRUE", "b2": false, "no": "yes", "o": {"a": 1}})");
    EXPECT_EQ(OM::ReadString("s", "d"), "text");
    EXPECT_EQ(OM::ReadString("n", "d"), "12");
    EXPECT_EQ(OM::ReadString("f", "d"), "0.5");
    // An object is returned as compact JSON, so the space after the colon is gone.
    EXPECT_EQ(OM::ReadString("o", "d"), R"({"a":1})");
    EXPECT_EQ(OM::ReadString("missing", "d"), "d");
    EXPECT_TRUE(OM::ReadBoolean("b", false));
    // The fallback passed in is the opposite of the expected result, which proves that the stored
    // false was used.
    EXPECT_FALSE(OM::ReadBoolean("b2", true));
    // "yes" does not count as a boolean, so the fallback true comes back, whereas "TRUE" above is
    // accepted despite its capitals.
    EXPECT_TRUE(OM::ReadBoolean("no", true));
    EXPECT_FALSE(OM::ReadBoolean("missing", false));
    // 0.5 is not a whole number; it is not rounded or cut to 0, and the fallback 7 is returned.
    EXPECT_EQ(OM::ReadInt("f", 7), 7);
    EXPECT_FLOAT_EQ(OM::ReadFloat("n", 0), 12.0f);
    EXPECT_FALSE(OM::HasKey("missing"));
}

TEST_F(OperationManagerTest, AnEmptyOrUnreadableAnswerKeepsTheDefaultsAndIsNotCached) {
    // A number too large for a double is refused by the reader like any text that is not JSON.
    for (const char* answer :
         {"", "   ", "{}", "{oops", "[1, 2]", "null", R"({"rc_vehicle_speed": 1e400})"}) {
        TestSupport::LogCapture log;
        OM::ResetForTests();
        OM::OnRequestRemoteConfigCompleted(answer);
        EXPECT_EQ(OM::rc_vehicle_speed(), 75) << answer;
        EXPECT_EQ(OM::CurrentSetText(), "{}") << answer;
        EXPECT_EQ(DBManager::userInfo()->operationConfig.value(), "{}") << answer;
        // Blank answers contain none of the three characters and "{}" is excluded by name, so
        // those stay silent. The other four must be logged, including "[1, 2]" and "null", which
        // are valid JSON but not objects.
        const bool unreadable =
            std::string(answer).find_first_of("[{n") != std::string::npos && std::string(answer) != "{}";
        EXPECT_EQ(log.Contains("云控配置无法解析"), unreadable) << answer;
    }
}

TEST_F(OperationManagerTest, ADamagedCacheIsLoggedAndTheDefaultsApply) {
    // The text breaks off before its closing brace, so the 9 must not be taken as a speed.
    DBManager::userInfo()->operationConfig.setValue("{\"rc_vehicle_speed\": 9");
    TestSupport::LogCapture log;
    EXPECT_EQ(OM::rc_vehicle_speed(), 75);
    EXPECT_TRUE(log.Contains("缓存的云控配置无法解析"));
}

TEST_F(OperationManagerTest, VehicleAwardsComeFromTheRemoteTextOrTheDefaultWhenItIsMalformed) {
    // The blank after the comma is tolerated: " 8|31" still gives {8, 31}.
    OM::OnRequestRemoteConfigCompleted(R"({"rc_reward_vehicle_id": "2|5, 8|31"})");
    EXPECT_EQ(OM::GetVehicleAwardConfig(), (std::vector<std::pair<int, int>>{{2, 5}, {8, 31}}));

    // One bad entry discards the whole text. "2|5,8" begins with a good pair, yet the result is
    // the four default pairs and not {2, 5} alone. A third part, a letter, an empty text and a
    // trailing comma are refused in the same way.
    for (const char* bad : {"2|5,8", "2|5|9", "a|5", "", "2|5,"}) {
        TestSupport::LogCapture log;
        OM::ResetForTests();
        OM::OnRequestRemoteConfigCompleted(std::string(R"({"rc_reward_vehicle_id": ")") + bad + "\"}");
        EXPECT_EQ(OM::GetVehicleAwardConfig(),
                  (std::vector<std::pair<int, int>>{{1, 7}, {5, 12}, {10, 11}, {15, 17}}))
            << bad;
        EXPECT_TRUE(log.Contains("rc_reward_vehicle_id 格式错误")) << bad;
    }
}

// The remote request, through the SDK facade and the simulated native host.
class OperationManagerRemoteTest : public SdkTest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // The prefix becomes part of each stored key, so it must be in place before Init, which
        // already writes the login counters.
        NimbusFramework::SaveKit::prefix = "TempoDrive_";
        DBManager::Init();
    }
    void TearDown() override {
        // Dropped before the base tears down, while the host the SDK talks to is still there.
        NimbusSdk::SetInstanceNull();
        SdkFixture::TearDown();
    }

    // Imitates a new process on the same storage. Values have to be saved before the singletons
    // are dropped, and the preferences reopened before Init builds the stores from them.
    void Restart() {
        NimbusFramework::SaveKit::Save();
        NimbusFramework::SingletonRegistry::ResetAll();
        ReopenPreferences();
        DBManager::Init();
    }

    // What the host wrote to its analytics file: the events, then the user-property sets.
    std::vector<nlohmann::json> Lines(const std::string& kind) {
        std::vector<nlohmann::json> found;
        // Opened anew on each call, so it sees what the host has written so far; if the file does
        // not exist, the result is simply empty.
        std::ifstream in(host().analyticsPath());
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            // A line without a kind gets a null one from operator[], which equals no text and is
            // skipped.
            if (json["kind"] == kind)
                found.push_back(json);
        }
        return found;
    }
};

TEST_F(OperationManagerRemoteTest, AFirstStartAsksOnceAndLaterStartsUseTheCachedSet) {
    host().settings().remoteConfig = R"({"rc_vehicle_speed": 90, "rc_top_song_sort": "HOT05|HOT03"})";
    MusicManager::Instance();  // the catalogue exists before the parameters are first read

    // The first read sends the request but does not wait for it: it returns the default at once,
    // and 90 appears only after some frames.
    EXPECT_EQ(OM::rc_vehicle_speed(), 75);
    EXPECT_EQ(host().CallCount("reqRemoteConfig"), 1);
    ASSERT_TRUE(FramesUntil([] { return OM::rc_vehicle_speed() == 90; }));
    EXPECT_EQ(DBManager::userInfo()->operationConfig.value(), host().settings().remoteConfig);

    // The two listed songs lead the list, in the listed order.
    const auto& songs = MusicManager::Instance()->GetAllMusic();
    ASSERT_GE(songs.size(), 2u);
    EXPECT_EQ(songs[0]->id, "HOT05");
    EXPECT_EQ(songs[1]->id, "HOT03");

    const auto events = Lines("analytics");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["event"]["eventName"], "firebase_suc");
    // The event name is the same with and without an answer; frame tells them apart, being 1 here
    // and 0 in the timeout test below.
    EXPECT_EQ(events.back()["event"]["data"]["frame"], 1);
    // The catalogue set its own property before; the parameters' set is the last one.
    const auto properties = Lines("userProperty");
    ASSERT_FALSE(properties.empty());
    // Compared as parsed JSON, so neither spacing nor member order matters.
    EXPECT_EQ(properties.back()["properties"],
              nlohmann::json::parse(R"({"rc_top_song_sort": "HOT05|HOT03", "rc_vehicle_speed": 90})"));

    host().ClearCalls();
    Restart();
    EXPECT_EQ(OM::rc_vehicle_speed(), 90);
    // Gives a delayed request time to show up before the count is checked.
    Frames(30);
    EXPECT_EQ(host().CallCount("reqRemoteConfig"), 0);
}

TEST_F(OperationManagerRemoteTest, NoAnswerWithinEightSecondsKeepsTheDefaultsAndTheNextStartAsksAgain) {
    host().settings().remoteConfigAnswers = false;
    EXPECT_EQ(OM::rc_vehicle_speed(), 75);
    // At 60 frames a second this is 7 seconds, just short of the limit; the 120 frames below bring
    // it to 9 seconds, past it.
    Frames(7 * 60);
    EXPECT_TRUE(Lines("userProperty").empty());  // still waiting
    Frames(2 * 60);

    const auto events = Lines("analytics");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["event"]["eventName"], "firebase_suc");
    EXPECT_EQ(events.back()["event"]["data"]["frame"], 0);
    const auto properties = Lines("userProperty");
    ASSERT_EQ(properties.size(), 1u);
    const auto& set = properties[0]["properties"];
    // After the timeout the report names every parameter, but with the markers -1, -1.0 or "local"
    // in place of the defaults in use.
    EXPECT_EQ(set.size(), OM::m_Config().size());
    EXPECT_EQ(set["rc_vehicle_speed"], -1);
    EXPECT_EQ(set["rc_obstacle_density"], -1.0);
    EXPECT_EQ(set["rc_top_song_sort"], "local");
    EXPECT_EQ(DBManager::userInfo()->operationConfig.value(), "{}");

    host().ClearCalls();
    Restart();
    // The value is ignored; the read is made for the request it triggers, since the cache is still
    // "{}".
    OM::rc_vehicle_speed();
    EXPECT_EQ(host().CallCount("reqRemoteConfig"), 1);
}

}  // namespace
