/*
 * Checks that a structured value is stored as one JSON text, comes back after the preferences are
 * reopened, and gives way to its default when the text cannot be read. Edits made through value()
 * stay in memory until Save. SetUp fixes the key prefix, so the tests can also read and plant the
 * raw entry through SaveKit.
 */
#include "framework/bind/BindClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/FrameworkException.h"
#include "framework/save/SaveKit.h"
#include "framework/save/SaveKitJson.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using NimbusFramework::BindClass;
using NimbusFramework::SaveKit;

namespace BindClassTestRecords {

// Members deliberately not in alphabetical order: the stored text keeps the order to_json writes.
struct PlayRecord {
    std::string musicId;
    int stars = 0;
    float best = 0;
    std::vector<int> laps;
    // Compares member by member, floats exactly; the test values 0.5 and 2.0 have exact binary
    // forms, so they survive the trip through text.
    bool operator==(const PlayRecord&) const = default;
};

// Found by argument-dependent lookup, so it has to stay in PlayRecord's namespace. An ordered_json
// keeps insertion order, whereas the plain json type would sort the keys.
void to_json(nlohmann::ordered_json& j, const PlayRecord& r) {
    j = nlohmann::ordered_json{
        {"musicId", r.musicId}, {"stars", r.stars}, {"best", r.best}, {"laps", r.laps}};
}
// Both at() and get_to() throw, on an absent member or a wrong type, so a damaged record raises an
// error instead of being half filled.
void from_json(const nlohmann::ordered_json& j, PlayRecord& r) {
    j.at("musicId").get_to(r.musicId);
    j.at("stars").get_to(r.stars);
    j.at("best").get_to(r.best);
    j.at("laps").get_to(r.laps);
}

}  // namespace BindClassTestRecords

namespace {

using BindClassTestRecords::PlayRecord;
using Records = std::vector<PlayRecord>;

class BindClassTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SaveKit::prefix = "TempoDrive_";
    }
};

TEST_F(BindClassTest, ARecordListRoundTripsThroughOneJsonTextInMemberOrder) {
    {
        BindClass<Records> records("MusicRecords", {});
        records.value().push_back({"song_7", 3, 0.5f, {1, 2}});
        records.value().push_back({"曲二", 1, 2.0f, {}});
        EXPECT_FALSE(SaveKit::HasKey("TempoDrive_MusicRecords"));  // nothing stored before Save
        records.Save();
    }
    EXPECT_EQ(SaveKit::GetString("TempoDrive_MusicRecords"),
              R"([{"musicId":"song_7","stars":3,"best":0.5,"laps":[1,2]},)"
              R"({"musicId":"曲二","stars":1,"best":2.0,"laps":[]}])");
    ReopenPreferences();
    // The default is empty, so the two records can only come from the store.
    BindClass<Records> again("MusicRecords", {});
    EXPECT_EQ(again.value(), (Records{{"song_7", 3, 0.5f, {1, 2}}, {"曲二", 1, 2.0f, {}}}));
}

TEST_F(BindClassTest, AnUnreadableStoredTextIsKeptLoggedAndReplacedByTheDefault) {
    const Records fallback{{"tutorial", 0, 0, {}}};
    struct Case {
        std::string stored;
        std::string backupKey;
    };
    // Not JSON, then JSON of the wrong shape: each keeps its own backup.
    const std::vector<Case> cases = {
        {"[{\"musicId\":\"song_7\",\"sta", "TempoDrive_MusicRecords.unreadable"},
        {"{\"musicId\":5}", "TempoDrive_MusicRecords.unreadable.2"},
    };
    // The order of the cases matters: the second text arrives while the first backup exists, so it
    // goes to the key ending in .2 and the first is not overwritten.
    for (const Case& c : cases) {
        SaveKit::SetString("TempoDrive_MusicRecords", c.stored);
        SaveKit::Save();
        // A new capture for each case, so that the single expected error belongs to this load
        // alone.
        TestSupport::LogCapture log;
        BindClass<Records> records("MusicRecords", fallback);
        EXPECT_EQ(records.value(), fallback) << c.stored;
        EXPECT_EQ(SaveKit::GetString(c.backupKey), c.stored);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.backupKey));
    }
    // The backups are on disk, and the game saves over the broken entry as usual.
    ReopenPreferences();
    EXPECT_EQ(SaveKit::GetString("TempoDrive_MusicRecords.unreadable"), cases[0].stored);
    BindClass<Records> records("MusicRecords", fallback);
    records.Save();
    ReopenPreferences();
    // Read with an empty default, so the fallback seen here is the one that Save wrote.
    EXPECT_EQ(BindClass<Records>("MusicRecords", {}).value(), fallback);
}

TEST_F(BindClassTest, DeleteGoesBackToAnUntouchedDefault) {
    BindClass<std::vector<std::string>> owned("OwnedSongs", {"free_1"});
    owned.value().push_back("song_2");
    owned.Save();
    owned.Delete();
    EXPECT_FALSE(SaveKit::HasKey("TempoDrive_OwnedSongs"));
    // The list was edited in place, so Delete must restore from a separate copy of the default.
    EXPECT_EQ(owned.value(), (std::vector<std::string>{"free_1"}));
    owned.value().push_back("song_3");
    // Nothing is stored this time, yet the in-memory edit must still go. It also shows that the
    // first reset did not hand out the kept default itself.
    owned.Delete();
    EXPECT_EQ(owned.value(), (std::vector<std::string>{"free_1"}));
}

TEST_F(BindClassTest, AnEmptyKeyIsRefused) {
    try {
        BindClass<std::vector<int>> v("", {});
        FAIL() << "no error";
    } catch (const NimbusFramework::FrameworkException& e) {
        EXPECT_STREQ(e.what(), "bindKey未赋值");
    }
}

}  // namespace
