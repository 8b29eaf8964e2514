/*
 * Checks the steering sensitivity pop-up, whose slider runs from 0 to 1 while the text and
 * GameConfig use a value from 1 to 5. In the tested cases the shown value is 1 + 4 × slider, so
 * 0.25 reads 2.00. Dragging changes only the text; the setting and the steering follow on close or
 * reset.
 */
#include "screens/setting/SensitivitySettingView.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/ui/Slider.h"
#include "race/bootstrap/GameConfig.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class SensitivitySettingViewTest : public ScreenFixture {
protected:
    Engine::Slider* SliderOf(SensitivitySettingView* view) {
        return Child(view, "Main/Slider")->GetComponent<Engine::Slider>();
    }
};

TEST_F(SensitivitySettingViewTest, TheSliderShowsTheSteeringValueAndOnlyCloseOrResetApplyIt) {
    DBManager::setting()->sensitivity.setValue(0.25f);
    auto* view = OpenNow<SensitivitySettingView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(SliderOf(view)->value(), 0.25f);
    EXPECT_EQ(TextAt(view, "Main/TxtValue"), "2.00");

    SliderOf(view)->setValue(1.0f);  // as a drag would
    EXPECT_EQ(TextAt(view, "Main/TxtValue"), "5.00");
    EXPECT_FLOAT_EQ(DBManager::setting()->sensitivity.value(), 0.25f);
    // The game still steers with the value stored before the drag, 1 + 4 × 0.25 = 2.
    EXPECT_FLOAT_EQ(GameConfig::Sensitivity(), 2.0f);

    // Reset returns to the middle, 0.5 or 3.00, and stores it at once with the view still open.
    ASSERT_TRUE(Click(view, "Main/BtnReset"));
    EXPECT_EQ(TextAt(view, "Main/TxtValue"), "3.00");
    EXPECT_FLOAT_EQ(SliderOf(view)->value(), 0.5f);
    EXPECT_FLOAT_EQ(DBManager::setting()->sensitivity.value(), 0.5f);
    EXPECT_FLOAT_EQ(GameConfig::Sensitivity(), 3.0f);

    // The lowest position is a real setting: 0 must be stored as it is and steer with 1.
    SliderOf(view)->setValue(0.0f);
    ASSERT_TRUE(Click(view, "Main/BtnCloseCorner"));
    EXPECT_FALSE(IsOpen<SensitivitySettingView>());
    EXPECT_FLOAT_EQ(DBManager::setting()->sensitivity.value(), 0.0f);
    EXPECT_FLOAT_EQ(GameConfig::Sensitivity(), 1.0f);
}

TEST_F(SensitivitySettingViewTest, ValuesShowWithTwoDecimals) {
    // 0.333 gives 2.332, which is shown as 2.33.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "1.00"}, {0.5f, "3.00"}, {0.333f, "2.33"}, {1.0f, "5.00"}};
    for (const auto& [slider, shown] : cases)
        EXPECT_EQ(SensitivitySettingView::FormatValue(slider), shown) << slider;
}

}  // namespace
}  // namespace ScreenTests
