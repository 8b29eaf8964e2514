/*
 * Checks the settings view around its hidden debug panel, which ten presses on a button bring up
 * and a pass phrase unlocks. The fixture sets a known phrase for the view and opens the tips view
 * as well, because the answer to an entry appears there as a toast. A right phrase sets the stored
 * debug flag and closes the panel; a wrong one changes neither the flag nor the log.
 */
#include "screens/setting/SettingView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "race/bootstrap/GameConfig.h"
#include "screens/system/TipsView.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class SettingViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        SettingView::passPhraseOverride = "neon-7";
        tips = OpenNow<TipsView>();
        view = OpenNow<SettingView>();
        ASSERT_NE(view, nullptr);
    }
    // The override is static, so it has to be cleared or the phrase would carry over into later
    // tests.
    void TearDown() override {
        SettingView::passPhraseOverride.clear();
        ScreenFixture::TearDown();
    }
    // A failed press leaves only this helper, not the test that called it.
    void PressDebug(int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(Click(view, "Main/BtnDebug"));
    }
    void Enter(const std::string& phrase) {
        Child(view, "DebugPanel/Main/PassInput")->GetComponent<Engine::InputField>()->setText(phrase);
        ASSERT_TRUE(Click(view, "DebugPanel/Main/BtnConfirm"));
    }
    // Two frames give the message time to reach the toast text before it is read.
    std::string Toast() {
        Frames(2);
        return TextAt(tips, "Toast/TxtMessage");
    }
    TipsView* tips = nullptr;
    SettingView* view = nullptr;
};

TEST_F(SettingViewTest, TenPressesShowThePanelAndTheCountStartsAgain) {
    EXPECT_EQ(TextAt(view, "Main/TxtVersion"), GameConfig::Version());
    EXPECT_TRUE(ActiveAt(view, "Main/SettingPage"));
    PressDebug(9);
    EXPECT_FALSE(ActiveAt(view, "DebugPanel"));
    PressDebug(1);
    EXPECT_TRUE(ActiveAt(view, "DebugPanel"));
    // The count goes back to 0 when the panel appears, so closing it does not bring it back on the
    // next press.
    EXPECT_EQ(view->m_DebugCount, 0);
    ASSERT_TRUE(Click(view, "DebugPanel/Main/BtnClose"));
    EXPECT_FALSE(ActiveAt(view, "DebugPanel"));
    PressDebug(1);
    EXPECT_EQ(view->m_DebugCount, 1);  // the eleventh press counts from 1
}

TEST_F(SettingViewTest, OnlyTheBuildPhraseSetsDebugAndItIsNeverLoggedOrReported) {
    // Started before the first entry, so that the log covers wrong attempts as well as the right
    // one.
    TestSupport::LogCapture log;
    PressDebug(10);
    // Starts with the right phrase, so a comparison of the beginning alone would let it in.
    Enter("neon-77");
    EXPECT_EQ(Toast(), "密码错误.");
    // A missing last character, other letter case and a trailing space must all fail, as the match
    // is exact.
    for (const char* wrong : {"", "neon-", "NEON-7", "neon-7 "})
        Enter(wrong);
    EXPECT_FALSE(DBManager::setting()->isDebug.value());
    // Without this wait an older toast could still be showing when the message for the right
    // phrase is read.
    Frames(600);  // the wrong-phrase toasts have played

    Enter("neon-7");
    EXPECT_EQ(Toast(), "作弊模式已打开,重启重新加载.");
    EXPECT_TRUE(DBManager::setting()->isDebug.value());
    EXPECT_FALSE(ActiveAt(view, "DebugPanel"));
    // The field is emptied after success, so the phrase does not stay in the hidden panel.
    EXPECT_EQ(Child(view, "DebugPanel/Main/PassInput")->GetComponent<Engine::InputField>()->text(), "");

    // The search also catches the wrong entries that contain the phrase, such as neon-77.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("neon-7"), std::string::npos) << line.text;
    // Reads the whole analytics file as text, so the phrase would be found in any field of any
    // event.
    std::stringstream analytics;
    analytics << std::ifstream(host().analyticsPath()).rdbuf();
    EXPECT_EQ(analytics.str().find("neon-7"), std::string::npos);
}

TEST_F(SettingViewTest, AnEmptyBuildPhraseOpensNothing) {
    SettingView::passPhraseOverride.clear();
    // With the override cleared, the build's own phrase applies. A build that has one cannot show
    // this case, so the test is skipped there instead of failing.
    if (!SettingView::DebugPassPhrase().empty())
        GTEST_SKIP() << "this build sets a pass phrase";
    PressDebug(10);
    Enter("");
    EXPECT_EQ(Toast(), "密码错误.");
    EXPECT_FALSE(DBManager::setting()->isDebug.value());
}

}  // namespace
}  // namespace ScreenTests
