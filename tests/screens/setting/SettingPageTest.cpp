/*
 * Checks the settings page inside the settings view: its switches, the rows that open other
 * pop-ups, and the stacking of rows under group headings. A press on a switch row flips the stored
 * setting and moves the knob to match. Rows are placed from the top down by StackRows, which has
 * to run again after rows are hidden, because it also decides whether a heading still has anything
 * below it.
 */
#include "screens/setting/SettingPage.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/HapticTypes.h"
#include "screens/common/ViewControls.h"
#include "screens/setting/AudioOffsetView.h"
#include "screens/setting/LanguageSettingView.h"
#include "screens/setting/MusicSettingView.h"
#include "screens/setting/SensitivitySettingView.h"
#include "screens/setting/SettingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class SettingPageTest : public ScreenFixture {
protected:
    // The page is a component inside SettingView, so the view has to be open before the page can
    // be found. A fatal failure here makes the test framework skip the test body.
    void SetUp() override {
        ScreenFixture::SetUp();
        view = OpenNow<SettingView>();
        ASSERT_NE(view, nullptr);
        page = Child(view, "Main/SettingPage")->GetComponent<SettingPage>();
        ASSERT_NE(page, nullptr);
    }
    float KnobX(const std::string& path) {
        return Child(view, path)->GetComponent<Engine::RectTransform>()->anchoredPosition().x;
    }
    SettingView* view = nullptr;
    SettingPage* page = nullptr;
};

TEST_F(SettingPageTest, TheSwitchesFlipTheirStoredValueAndShowIt) {
    const std::string vibrate = "Main/SettingPage/SettingPage/Rows/BtnVibrate";
    const std::string flash = "Main/SettingPage/SettingPage/Rows/BtnReducedFlash";
    // Vibration is on by default, and ObjVibrateB is the face of the on state; ObjVibrateA takes
    // its place when off.
    EXPECT_TRUE(ActiveAt(view, vibrate + "/Switch/ObjVibrateB"));
    EXPECT_FLOAT_EQ(KnobX(vibrate + "/Switch/VibrateHandler"), SettingPage::kKnobOn);

    // The press goes to the whole row, not to the small switch inside it.
    ASSERT_TRUE(Click(view, vibrate));
    EXPECT_FALSE(DBManager::setting()->vibrate.value());
    EXPECT_TRUE(ActiveAt(view, vibrate + "/Switch/ObjVibrateA"));
    EXPECT_FALSE(ActiveAt(view, vibrate + "/Switch/ObjVibrateB"));
    EXPECT_FLOAT_EQ(KnobX(vibrate + "/Switch/VibrateHandler"), SettingPage::kKnobOff);

    EXPECT_FALSE(DBManager::setting()->reducedFlashing.value());
    ASSERT_TRUE(Click(view, flash));
    EXPECT_TRUE(DBManager::setting()->reducedFlashing.value());
    EXPECT_FLOAT_EQ(KnobX(flash + "/Switch/FlashHandler"), SettingPage::kKnobOn);
    // Booleans are saved as integers, so on is 1; the fallback of -1 would mean that nothing was
    // saved.
    EXPECT_EQ(NimbusFramework::SaveKit::GetInt("TempoDrive_reducedFlashing", -1), 1);
}

// Each pop-up gets two frames to appear and is closed again before the next row is pressed.
TEST_F(SettingPageTest, RowsOpenTheirViews) {
    const std::string rows = "Main/SettingPage/SettingPage/Rows/";
    ASSERT_TRUE(Click(view, rows + "BtnMusic"));
    Frames(2);
    EXPECT_TRUE(IsOpen<MusicSettingView>());
    ui->Close<MusicSettingView>();
    ASSERT_TRUE(Click(view, rows + "BtnSensitivity"));
    Frames(2);
    EXPECT_TRUE(IsOpen<SensitivitySettingView>());
    ui->Close<SensitivitySettingView>();
    ASSERT_TRUE(Click(view, rows + "BtnLanguage"));
    Frames(2);
    EXPECT_TRUE(IsOpen<LanguageSettingView>());
    ui->Close<LanguageSettingView>();
    ASSERT_TRUE(Click(view, rows + "BtnAudioOffset"));
    Frames(2);
    EXPECT_TRUE(IsOpen<AudioOffsetView>());
}

TEST_F(SettingPageTest, RowsStackInGroupsInsideThePageAndAnEmptyGroupLosesItsHeading) {
    Engine::GameObject* pageRoot = Child(view, "Main/SettingPage/SettingPage");
    Engine::Transform* rows = pageRoot->transform()->Find("Rows");
    ASSERT_NE(rows, nullptr);
    const float pageHeight =
        Child(view, "Main/SettingPage")->GetComponent<Engine::RectTransform>()->rect().height;
    // Positions below the top edge have a negative y, so the sign is turned to give a distance
    // that grows downwards.
    auto top = [&](const std::string& name) {
        return -Child(view, "Main/SettingPage/SettingPage/Rows/" + name)
                    ->GetComponent<Engine::RectTransform>()
                    ->anchoredPosition()
                    .y;
    };
    // Every shown child starts below the one before it and ends inside the page.
    float bottom = 0.0f;
    int headings = 0;
    for (int i = 0; i < rows->childCount(); ++i) {
        auto* rect = rows->GetChild(i)->gameObject()->GetComponent<Engine::RectTransform>();
        const std::string name = rows->GetChild(i)->gameObject()->name();
        // Searching backwards from position 0 can only match at the start, so this adds 1 for
        // names that begin with Head.
        headings += name.rfind("Head", 0) == 0;
        // A row may touch the one before it but not overlap it. With bottom starting at 0, the
        // first child also cannot stick out above the page.
        EXPECT_GE(-rect->anchoredPosition().y, bottom) << name;
        bottom = -rect->anchoredPosition().y + rect->rect().height;
        EXPECT_LE(bottom, pageHeight) << name;
    }
    EXPECT_EQ(headings, 3);
    EXPECT_FLOAT_EQ(top("HeadAudio"), 0.0f);

    // These two are the rows of the audio group, so hiding both leaves its heading with nothing
    // below it.
    ViewControls::SetActive(Child(view, "Main/SettingPage/SettingPage/Rows/BtnMusic"), false);
    ViewControls::SetActive(Child(view, "Main/SettingPage/SettingPage/Rows/BtnAudioOffset"), false);
    // Stacking is run by hand after the change, as the checks below need the new positions.
    page->StackRows(pageRoot);
    EXPECT_FALSE(ActiveAt(view, "Main/SettingPage/SettingPage/Rows/HeadAudio"));
    // The next group moves up to the top, where the audio heading used to be.
    EXPECT_FLOAT_EQ(top("HeadControls"), 0.0f);
    const float headingHeight = Child(view, "Main/SettingPage/SettingPage/Rows/HeadControls")
                                    ->GetComponent<Engine::RectTransform>()
                                    ->rect()
                                    .height;
    // The first row of a group starts below its heading, at the heading's height plus the fixed
    // gap.
    EXPECT_FLOAT_EQ(top("BtnSensitivity"), headingHeight + SettingPage::kHeadingGap);
}

}  // namespace
}  // namespace ScreenTests
