/*
 * Checks how the save facade turns typed values into entries of the shared preference store and
 * back. Tests usually write through one side and read through the other, so a change of stored
 * form shows up even if the facade could still read its own output. Where persistence matters,
 * they save and reopen the preferences before checking.
 */
#include "framework/save/SaveKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "framework/save/SaveKitJson.h"
#include "tests/support/GameFixture.h"

using NimbusFramework::SaveKit;

namespace {

class SaveKitTest : public TestSupport::GameFixture {
protected:
    Engine::PreferenceStore& store() { return Engine::PreferenceStore::Instance(); }
};

TEST_F(SaveKitTest, ValuesKeepTheirStoredForms) {
    SaveKit::SetInt("i", -3);
    SaveKit::SetFloat("f", 2.5f);
    SaveKit::SetString("s", "文字");
    SaveKit::SetBool("yes", true);
    SaveKit::SetBool("no", false);
    SaveKit::SetObj("list", std::vector<std::string>{"b", "a"});
    SaveKit::SetObj("map", std::map<std::string, int>{{"x", 1}});
    SaveKit::Save();
    ReopenPreferences();

    EXPECT_EQ(store().GetInt("i", 0), -3);
    EXPECT_FLOAT_EQ(store().GetFloat("f", 0), 2.5f);
    EXPECT_EQ(store().GetString("s", ""), "文字");
    // A bool is stored as the integer 1 or 0; the default of -1 would reveal a missing key.
    EXPECT_EQ(store().GetInt("yes", -1), 1);
    EXPECT_EQ(store().GetInt("no", -1), 0);
    // Objects become compact JSON text, and a list keeps its order: b stays before a.
    EXPECT_EQ(store().GetString("list", ""), R"(["b","a"])");
    EXPECT_EQ(store().GetString("map", ""), R"({"x":1})");
    EXPECT_FALSE(SaveKit::HasKey("TempoDrive_i"));  // the facade adds no prefix
}

TEST_F(SaveKitTest, ReadsFollowTheStoredFormsAndFallBackToTheDefault) {
    store().SetInt("one", 1);
    store().SetInt("five", 5);
    store().SetInt("zero", 0);
    store().SetString("empty", "");
    store().SetString("ints", "[3,4]");

    EXPECT_TRUE(SaveKit::GetBool("one", false));
    EXPECT_FALSE(SaveKit::GetBool("five", true));  // only 1 is true
    // A stored 0 is a real value, so the default of true must not replace it.
    EXPECT_FALSE(SaveKit::GetBool("zero", true));
    EXPECT_TRUE(SaveKit::GetBool("absent", true));
    EXPECT_FALSE(SaveKit::GetBool("absent", false));
    EXPECT_EQ(SaveKit::GetInt("absent", 42), 42);
    EXPECT_FLOAT_EQ(SaveKit::GetFloat("absent", 0.5f), 0.5f);
    EXPECT_EQ(SaveKit::GetString("absent", "d"), "d");
    // An empty text counts as no value, so {9} comes back as it does for the absent key, with no
    // attempt to report a parse error.
    EXPECT_EQ(SaveKit::GetObj<std::vector<int>>("empty", {9}), (std::vector<int>{9}));
    EXPECT_EQ(SaveKit::GetObj<std::vector<int>>("absent", {9}), (std::vector<int>{9}));
    EXPECT_EQ(SaveKit::GetObj<std::vector<int>>("ints", {}), (std::vector<int>{3, 4}));

    SaveKit::DeleteKey("one");
    EXPECT_FALSE(SaveKit::HasKey("one"));
    EXPECT_FALSE(SaveKit::GetBool("one", false));
}

TEST_F(SaveKitTest, AStoredTextThatDoesNotParseFailsTheRead) {
    store().SetString("broken", "[1,");
    // The default covers absent and empty entries only; a cut-off array throws to the caller
    // instead.
    EXPECT_THROW(SaveKit::GetObj<std::vector<int>>("broken", {}), nlohmann::ordered_json::exception);
}

TEST_F(SaveKitTest, DeleteAllRemovesEveryEntry) {
    SaveKit::SetInt("TempoDrive_a", 1);
    SaveKit::SetInt("other_b", 2);
    // Saving first means the deletion has to clear stored entries and not just unsaved ones.
    SaveKit::Save();
    SaveKit::DeleteAll();
    SaveKit::Save();
    ReopenPreferences();
    EXPECT_FALSE(SaveKit::HasKey("TempoDrive_a"));
    EXPECT_FALSE(SaveKit::HasKey("other_b"));
}

}  // namespace
