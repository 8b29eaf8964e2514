/*
 * Checks the label table, which gives interface texts in three languages for keys with a dot, read
 * from JSON files under the asset roots. The tests write label files into temporary roots, put
 * those in front of the shipped assets and read them through a built layout, through
 * LocalizationManager or through a LabelTable directly. LogCapture records the messages, since bad
 * entries are reported in the log and skipped rather than stopping the load. The last test runs on
 * the shipped files alone.
 */
#include "data/localization/LabelTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizationText.h"
#include "data/store/DBManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayoutLoader.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace TempoDrive;

// Adds temporary asset roots to the store fixture. A test calls LabelRoot to write files and then
// AddRoot itself, so it decides the search order; TearDown removes every root written.
class LabelTableTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
        // Layouts name the component by the type "LocalizationText", so it has to be registered
        // before a test builds one.
        LocalizationText::RegisterLayoutComponent();
    }

    void TearDown() override {
        // Roots belong to the static AssetStore, not to the fixture; one left behind would feed
        // its labels to later tests.
        for (const std::string& root : m_roots)
            Engine::AssetStore::RemoveRoot(root);
        StoreFixture::TearDown();
    }

    // A root of its own holding Localization/Labels/<name> files, searched before the shipped assets.
    std::string LabelRoot(const std::string& folder,
                          const std::vector<std::pair<std::string, std::string>>& files) {
        const std::filesystem::path root = std::filesystem::path(tempDir()) / folder;
        std::filesystem::create_directories(root / LabelTable::kFolder);
        // The stream is a temporary that closes at the end of the statement, so each file is
        // complete on disk before any table reads it. Binary mode keeps the bytes as written.
        for (const auto& [name, text] : files)
            std::ofstream(root / LabelTable::kFolder / name, std::ios::binary) << text;
        // The absolute, normalized path is what TearDown hands to RemoveRoot, while the caller
        // gets the path as it was built.
        m_roots.push_back(std::filesystem::absolute(root).lexically_normal().string());
        return root.string();
    }

    std::string TextOf(Engine::GameObject* root, const std::string& path) {
        // The path must lead to an object that has a Text; nothing here is checked for null.
        return root->transform()->Find(path)->gameObject()->GetComponent<Engine::Text>()->text();
    }

    std::vector<std::string> m_roots;
};

TEST_F(LabelTableTest, DottedKeysReadLabelsAndFollowTheLanguage) {
    const std::string root = LabelRoot("labels", {{"test.json", R"({"labels": {
        "test.tab.songs": {"ZH": "歌曲", "TC": "歌曲", "EN": "SONGS"},
        "test.unit.coins": {"ZH": "金币", "TC": "金幣", "EN": "COINS"}}})"}});
    Engine::AssetStore::AddRoot(root, /*front=*/true);

    // Starts before the layout is built, so that reports of the unknown key made while building
    // are counted too.
    TestSupport::LogCapture log;
    Engine::GameObject* view = Engine::UILayoutLoader::Build(
        R"({"name": "Root", "children": [
              {"name": "Tab", "components": [{"type": "Text", "text": "SONGS"},
                                             {"type": "LocalizationText", "key": "test.tab.songs"}]},
              {"name": "Coins", "components": [{"type": "Text", "text": "COINS"},
                                               {"type": "LocalizationText", "key": "test.unit.coins"}]},
              {"name": "Start", "components": [{"type": "Text"}, {"type": "LocalizationText", "key": "Start"}]},
              {"name": "Gap1", "components": [{"type": "Text", "text": "GAP"},
                                              {"type": "LocalizationText", "key": "test.no.such"}]},
              {"name": "Gap2", "components": [{"type": "Text", "text": "GAP"},
                                              {"type": "LocalizationText", "key": "test.no.such"}]}]})",
        nullptr, "Test");
    ASSERT_NE(view, nullptr);
    Frames(1);
    // This equals the text in the layout, so it is the changes of language below that show the
    // label is really in use.
    EXPECT_EQ(TextOf(view, "Tab"), "SONGS");
    // "Start" has no dot and so is not a label key, and its Text has none in the layout: the word
    // shown comes from the lookup.
    EXPECT_EQ(TextOf(view, "Start"), "Start");

    LocalizationManager* texts = LocalizationManager::Instance();
    texts->ChangeLanguage(LanguageType::ZH);
    // No frame runs after the change, so ChangeLanguage must update texts already on screen before
    // it returns.
    EXPECT_EQ(TextOf(view, "Tab"), "歌曲");
    EXPECT_EQ(TextOf(view, "Coins"), "金币");
    EXPECT_EQ(TextOf(view, "Start"), "开始");
    texts->ChangeLanguage(LanguageType::TC);
    EXPECT_EQ(TextOf(view, "Coins"), "金幣");

    // An unknown label keeps the layout's text through every change, and is reported once.
    EXPECT_EQ(TextOf(view, "Gap1"), "GAP");
    EXPECT_EQ(TextOf(view, "Gap2"), "GAP");
    // Two components ask for the same missing key under three languages in turn, yet one report is
    // expected. The error count of 1 also rules out reports about the other keys.
    EXPECT_EQ(log.Count("未知的界面文字 key \"test.no.such\""), 1);
    EXPECT_EQ(log.ErrorCount(), 1);

    // Code asks by key too; its gap shows as the key.
    EXPECT_EQ(texts->GetLabel("test.unit.coins"), "金幣");
    EXPECT_EQ(texts->GetLabel("test.other.gap"), "test.other.gap");
}

TEST_F(LabelTableTest, EveryRootIsReadTheFirstRootWinsAFileAndBadEntriesAreNamed) {
    // Both roots hold an a.json, and "b.y" is defined in two files of different names, so the two
    // rules of precedence can be told apart.
    const std::string back =
        LabelRoot("back", {{"a.json", R"({"labels": {"a.x": {"ZH": "旧", "TC": "舊", "EN": "old"}}})"},
                           {"b.json", R"({"labels": {"b.y": {"ZH": "乙", "TC": "乙", "EN": "B"}}})"}});
    const std::string front =
        LabelRoot("front", {{"a.json", R"({"labels": {
              "a.x": {"ZH": "新", "TC": "新", "EN": "new"},
              "a.partial": {"ZH": "半", "EN": "half"},
              "a.number": {"ZH": 1, "TC": "一", "EN": "one"},
              "nodot": {"ZH": "无", "TC": "無", "EN": "none"},
              "b.y": {"ZH": "重", "TC": "重", "EN": "again"}}})"},
                            {"c.json", "{not json"},
                            {"d.json", R"({"texts": {}})"},
                            {"e.txt", R"({"labels": {"e.z": {"ZH": "e", "TC": "e", "EN": "e"}}})"}});
    Engine::AssetStore::AddRoot(back, /*front=*/true);
    // Added last and to the front, so this root is searched before the other.
    Engine::AssetStore::AddRoot(front, /*front=*/true);

    TestSupport::LogCapture log;
    LabelTable table;
    table.Load();
    // Asserted first, because the next line reads through the pointer.
    ASSERT_NE(table.Find("a.x"), nullptr);
    EXPECT_EQ(table.Find("a.x")->EN, "new");  // front root's a.json
    ASSERT_NE(table.Find("b.y"), nullptr);
    // Files are read in order of name across the roots, and the first definition of a key stays.
    // The one in b.json is dropped with a message.
    EXPECT_EQ(table.Find("b.y")->EN, "again");  // a.json is read before b.json
    // This entry has no TC, the next has a number for ZH, and the third has no dot in its key.
    // Each is left out alone; "a.x" from the same file still loads.
    EXPECT_EQ(table.Find("a.partial"), nullptr);
    EXPECT_EQ(table.Find("a.number"), nullptr);
    EXPECT_EQ(table.Find("nodot"), nullptr);
    EXPECT_EQ(table.Find("e.z"), nullptr);  // only .json files
    const std::string a = std::string(LabelTable::kFolder) + "/a.json";
    // The messages must name the file and the key, so that the entry can be found and corrected.
    EXPECT_TRUE(log.Contains("界面文字表 " + a + ": \"a.partial\" 应有字符串 ZH、TC 和 EN"));
    EXPECT_TRUE(log.Contains("界面文字表 " + a + ": \"a.number\" 应有字符串 ZH、TC 和 EN"));
    EXPECT_TRUE(log.Contains("界面文字表 " + a + ": key \"nodot\" 应含有 \".\""));
    EXPECT_TRUE(log.Contains("\"b.y\" 已在 " + a + " 中定义"));
    EXPECT_TRUE(log.Contains("c.json: 不是有效的 JSON 对象"));
    EXPECT_TRUE(log.Contains("d.json: 缺少对象 \"labels\""));
}

TEST_F(LabelTableTest, ShippedLabelsAreCompleteAndLoadWithoutErrors) {
    TestSupport::LogCapture log;
    LabelTable table;
    table.Load();
    EXPECT_EQ(log.ErrorCount(), 0);
    // Without this an empty table would pass, as the loop below would check nothing.
    ASSERT_FALSE(table.entries().empty());
    for (const auto& [key, entry] : table.entries()) {
        EXPECT_FALSE(entry.ZH.empty() || entry.TC.empty() || entry.EN.empty()) << key;
    }
}

}  // namespace
