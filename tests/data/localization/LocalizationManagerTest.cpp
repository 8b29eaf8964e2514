/*
 * Checks the game's text table through the singleton that texts() returns: loading, look-up by key
 * or number, language changes and where tips go. The first texts() call after the fixture is set
 * up reads the table, so a test that wants its own rows installs them with UseBuiltInRoot
 * beforehand, and one that checks load messages opens its LogCapture before that call. A failed
 * look-up does not throw: it gives "*" and a log line, which several tests rely on.
 */
#include "data/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace TempoDrive;

class LocalizationManagerTest : public DataTests::StoreFixture {
protected:
    // The manager takes its language from the setting store, so the stores have to be up before a
    // test first touches texts().
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
    }
    LocalizationManager& texts() { return *LocalizationManager::Instance(); }
};

TEST_F(LocalizationManagerTest, TheShippedTableHasEveryKeyInEveryLanguage) {
    // Opened ahead of the first texts() call so that complaints raised while the table loads count
    // towards ErrorCount() below.
    TestSupport::LogCapture log;
    for (LanguageType language : {LanguageType::ZH, LanguageType::TC, LanguageType::EN}) {
        texts().ChangeLanguage(language);
        // The loop runs over the enum and not over the table, so a key added to LocalizationKey
        // without a row fails here, with its name and the language in the message.
        for (const auto& [key, name] : Engine::EnumTable<LocalizationKey>::Rows()) {
            const std::string text = texts().GetLocalizationValue(key);
            EXPECT_FALSE(text.empty() || text == "*") << name << " " << EnumMemberName(language);
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0);
    texts().ChangeLanguage(LanguageType::EN);
    EXPECT_EQ(texts().GetLocalizationValue(LocalizationKey::KeyLack), "Not enough keys");
}

TEST_F(LocalizationManagerTest, TheLanguageComesFromTheSettingAndAnUnknownOneReadsEnglish) {
    DBManager::setting()->language.setValue("TC");
    Restart();
    EXPECT_EQ(texts().languageType(), LanguageType::TC);
    EXPECT_EQ(texts().GetTipText(10001), "影片尚未準備好，請稍後再試");

    // The cast makes a value that stands for no supported language. The look-up still has to give
    // a text, and the English one is the fallback.
    texts().ChangeLanguage(static_cast<LanguageType>(7));
    EXPECT_EQ(texts().GetLocalizationValue(LocalizationKey::KeyLack), "Not enough keys");

    DBManager::setting()->language.setValue("Klingon");
    // The invalid setting is reported during the restart, so the capture has to be in place first.
    TestSupport::LogCapture log;
    Restart();
    EXPECT_EQ(texts().languageType(), LanguageType::EN);
    EXPECT_TRUE(log.Contains("语言设置无效: \"Klingon\""));
}

TEST_F(LocalizationManagerTest, BadRowsAreNamedAndLeftOutWhileTheRestLoads) {
    // Five rows and two extra tips: row 2 has a key that is not in the enum, row 3 lacks "TC",
    // rows 4 and 5 share the key NO, and the tip "x1" has no numeric ID. Messages count rows from
    // 1, so "Stat" is reported as 第2条.
    UseBuiltInRoot(ResourcesWith("SO/SO_Localization.json", R"({"list": [
        {"ID": 10002, "Key": "Start", "ZH": "开始", "TC": "開始", "EN": "Start"},
        {"ID": 10099, "Key": "Stat", "ZH": "x", "TC": "x", "EN": "x"},
        {"ID": 10003, "Key": "Confirm", "ZH": "确定", "EN": "OK"},
        {"ID": 10004, "Key": "NO", "ZH": "不", "TC": "不", "EN": "No"},
        {"ID": 10044, "Key": "NO", "ZH": "不了", "TC": "不了", "EN": "No, thanks"}
    ], "extraTips": {"10001": {"ZH": "a", "TC": "b", "EN": "c"}, "x1": {"ZH": "a", "TC": "b", "EN": "c"}}})"));
    TestSupport::LogCapture log;
    EXPECT_EQ(texts().GetLocalizationValue(LocalizationKey::Start), "Start");
    EXPECT_TRUE(log.Contains("多语言表 SO/SO_Localization.json 第2条: 未知的 Key \"Stat\""));
    EXPECT_TRUE(log.Contains("多语言表 SO/SO_Localization.json 第3条: 缺少成员 \"TC\""));
    EXPECT_TRUE(log.Contains("多语言表 SO/SO_Localization.json extraTips \"x1\": 编号应为整数"));
    EXPECT_EQ(texts().GetLocalizationValue(LocalizationKey::NO), "No, thanks");  // the later row wins
    EXPECT_EQ(texts().GetTipText(10001), "c");

    log.Clear();
    // Row 3 does hold an English text, "OK", but one absent language drops the whole row, so even
    // English reads "*".
    EXPECT_EQ(texts().GetLocalizationValue(LocalizationKey::Confirm), "*");
    EXPECT_TRUE(log.Contains("不存在多语言Key:Confirm"));
    EXPECT_EQ(texts().GetTipText(12345), "*");
    EXPECT_TRUE(log.Contains("不存在多语言Key:12345"));
}

TEST_F(LocalizationManagerTest, ATableThatIsNotReadableLeavesEveryTextStarred) {
    // Valid JSON of the wrong shape: the top level is an array where an object with a "list" is
    // needed.
    UseBuiltInRoot(ResourcesWith("SO/SO_Localization.json", R"([1, 2])"));
    TestSupport::LogCapture log;
    EXPECT_EQ(texts().GetLocalizationValue(LocalizationKey::Start), "*");
    EXPECT_TRUE(log.Contains("多语言表 SO/SO_Localization.json 应为带 \"list\" 数组的对象"));
}

TEST(LocalizationFormatTest, PlaceholdersAreFilledInOrderAndInsertedTextIsNeverSearched) {
    struct Case {
        std::string text;
        std::vector<std::string> contents;
        std::string filled;
    };
    // Too few contents leave the later placeholders standing, and surplus ones are dropped. In
    // "%s|%s" with {"%s", "x"} the search goes on behind the inserted "%s", so "x" fills the
    // second place and gives "%s|x"; searching from the start again would give "x|%s".
    const Case cases[] = {
        {"Get %s coins", {"200"}, "Get 200 coins"},
        {"%s and %s", {"one"}, "one and %s"},
        {"%s and %s", {"a", "b", "c"}, "a and b"},
        {"%s|%s", {"%s", "x"}, "%s|x"},
        {"%s%s", {"%", "s"}, "%s"},
        {"no placeholder", {"a"}, "no placeholder"},
        {"%s", {}, "%s"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationManager::FormatReplace(c.text, "%s", c.contents), c.filled) << c.text;
}

TEST_F(LocalizationManagerTest, GetLocalizationValueFillsTheKeysPlaceholders) {
    UseBuiltInRoot(ResourcesWith("SO/SO_Localization.json", R"({"list": [
        {"ID": 10218, "Key": "Rate_reward", "ZH": "领取%s金币", "TC": "領取%s金幣", "EN": "Claim %s coins"}]})"));
    texts().ChangeLanguage(LanguageType::ZH);
    EXPECT_EQ(texts().GetLocalizationValue(LocalizationKey::Rate_reward, {"200"}), "领取200金币");
}

TEST_F(LocalizationManagerTest, ChangingLanguageRaisesTheEventOnlyForAnotherLanguage) {
    int raised = 0;
    texts().onLanguageChange().AddListener(NimbusFramework::CallBack<>([&] { ++raised; }));
    // English is already the language in use here, so this call must stay silent.
    texts().ChangeLanguage(LanguageType::EN);
    EXPECT_EQ(raised, 0);
    texts().ChangeLanguage(LanguageType::ZH);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(texts().GetLocalizationValue(LocalizationKey::KeyLack), "钥匙不足");
}

TEST_F(LocalizationManagerTest, TipsGoToThePresenterOrElseToTheLog) {
    TestSupport::LogCapture log;
    texts().Tip(LocalizationKey::KeyLack);
    EXPECT_TRUE(log.Contains("提示: Not enough keys"));

    std::vector<std::string> shown;
    // From here on messages go to this callback. It holds a reference to shown, so it is only
    // usable while this test body runs.
    texts().SetTipPresenter([&](const std::string& message) { shown.push_back(message); });
    texts().Tip(LocalizationKey::CoinLack);
    texts().TipById(10001);
    texts().TipById(10019);  // a table row by its ID
    EXPECT_EQ(shown, (std::vector<std::string>{"Not enough coins",
                                               "The video isn't ready yet. Please try again later.",
                                               "Not enough keys"}));
}

}  // namespace
