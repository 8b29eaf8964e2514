/*
 * Checks how the loading bar turns a share between 0 and 1 into a fill, a car position and a
 * percent text. The bar is taken from an opened loading screen and filled by hand, so no loader
 * has to report.
 */
#include "screens/system/LoadingProgressBar.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class LoadingProgressBarTest : public ScreenFixture {};

TEST_F(LoadingProgressBarTest, TheFillScalesTheCarRidesItsEndAndThePercentIsTruncated) {
    ui->PreLoad<LoadingView>({});
    Frames(2);
    LoadingView* view = nullptr;
    ui->Open<LoadingView>([&](LoadingView* v) { view = v; });
    ASSERT_NE(view, nullptr);
    LoadingProgressBar* bar = view->_loadingProgressBar;
    ASSERT_NE(bar, nullptr);
    struct Case {
        float process;
        const char* text;
    };
    // The percent is cut, not rounded: 0.999 reads 99%, and even the largest float below one must
    // not read 100%. As a float, 0.29 lies slightly under its decimal value, yet it has to read
    // 29% and not 28%.
    for (const Case c : {Case{0.0f, "0%"}, Case{0.29f, "29%"}, Case{0.5f, "50%"}, Case{0.999f, "99%"},
                         Case{0.99999994f, "99%"}, Case{1.0f, "100%"}}) {
        bar->SetFill(c.process);
        EXPECT_EQ(bar->txtProgress->text(), c.text) << c.process;
        EXPECT_FLOAT_EQ(bar->trsFill->localScale().x, c.process);
        EXPECT_NEAR(bar->trsCar->position().x, bar->trsTag->position().x, 0.01f) << c.process;
    }
    bar->SetFill(0.25f);
    const float quarter = bar->trsCar->position().x;
    bar->SetFill(0.75f);
    // Moving from 0.25 to 0.75 is half the bar, so the car must travel 460 units.
    EXPECT_NEAR(bar->trsCar->position().x - quarter, 0.5f * 920.0f, 0.5f);  // the bar is 920 wide
}

}  // namespace
}  // namespace ScreenTests
