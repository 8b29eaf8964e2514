/*
 * Checks that the language pop-up only collects a choice while open and applies it on closing. The
 * settings view is opened first, so that the test can see its labels change behind the pop-up.
 * Closing has to store the code, switch the localization manager and refresh the texts of views
 * already on screen.
 */
#include "screens/setting/LanguageSettingView.h"

#include <gtest/gtest.h>

#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/ui/Toggle.h"
#include "screens/setting/SettingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class LanguageSettingViewTest : public ScreenFixture {
protected:
    // The toggle objects are named after the language codes, so the code doubles as the path.
    bool IsOn(LanguageSettingView* view, const std::string& code) {
        return Child(view, "Main/Toggles/" + code)->GetComponent<Engine::Toggle>()->isOn();
    }
};

TEST_F(LanguageSettingViewTest, ClosingAppliesTheLastChoiceToEveryOpenViewAndStoresIt) {
    DBManager::setting()->language.setValue("TC");
    auto* settings = OpenNow<SettingView>();
    auto* view = OpenNow<LanguageSettingView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_Toggles.size(), 3u);
    EXPECT_TRUE(IsOn(view, "TC"));
    EXPECT_FALSE(IsOn(view, "EN"));

    // Two choices in a row show that the toggles exclude each other and that only the last one
    // counts.
    ASSERT_TRUE(Click(view, "Main/Toggles/EN"));
    ASSERT_TRUE(Click(view, "Main/Toggles/ZH"));
    EXPECT_TRUE(IsOn(view, "ZH"));
    EXPECT_FALSE(IsOn(view, "TC"));
    EXPECT_EQ(DBManager::setting()->language.value(), "TC");  // nothing applies before closing

    ASSERT_TRUE(Click(view, "Main/BtnClose"));
    EXPECT_FALSE(IsOpen<LanguageSettingView>());
    EXPECT_EQ(DBManager::setting()->language.value(), "ZH");
    EXPECT_EQ(LocalizationManager::Instance()->languageType(), LanguageType::ZH);
    // The settings pop-up behind it is re-texted at once.
    EXPECT_EQ(TextAt(settings, "Main/TxtTitle"), "设置");
    EXPECT_EQ(TextAt(settings, "Main/SettingPage/SettingPage/Rows/BtnVibrate/TxtLabel"), "振动");
}

}  // namespace
}  // namespace ScreenTests
