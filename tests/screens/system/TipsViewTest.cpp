#include "screens/system/TipsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "screens/common/UIAnimation.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class TipsViewTest : public ScreenFixture {
protected:
    // Runs the toast line until it is idle, recording every message it put up.
    std::vector<std::string> Drain(TipsView* tips, int maxFrames = 2000) {
        std::vector<std::string> shown;
        int plays = 0;
        for (int i = 0; i < maxFrames && (!tips->messageQueue.empty() || !tips->isReady); ++i) {
            Frames(1);
            if (tips->animation->PlayCount("Show") != plays) {
                plays = tips->animation->PlayCount("Show");
                shown.push_back(tips->txtMessage->text());
            }
        }
        return shown;
    }
};

TEST_F(TipsViewTest, MessagesShowOneAfterTheOtherAndDirectRepeatsCollapse) {
    TipsView* tips = OpenNow<TipsView>();
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(ActiveAt(tips, "Toast/TxtMessage"));
    // Six equal messages in a row show once; a seventh behind them shows again.
    for (int i = 0; i < 7; ++i)
        tips->ShowTips("Not enough coins");
    tips->ShowTips("Unlocked!");
    tips->ShowTips("Not enough coins");

    Frames(1);
    EXPECT_TRUE(ActiveAt(tips, "Toast/TxtMessage"));
    EXPECT_FALSE(tips->isReady);
    const std::vector<std::string> shown = Drain(tips);
    EXPECT_EQ(shown, (std::vector<std::string>{"Not enough coins", "Not enough coins", "Unlocked!",
                                               "Not enough coins"}));
    EXPECT_TRUE(tips->isReady);
    EXPECT_FALSE(ActiveAt(tips, "Toast/TxtMessage"));
}

TEST_F(TipsViewTest, TheToastRunsWhileTheGameIsPausedAndTakesLocalizedTips) {
    TipsView* tips = OpenNow<TipsView>();
    ASSERT_NE(tips, nullptr);
    Engine::Time::setTimeScale(0.0f);
    LocalizationManager::Instance()->Tip(LocalizationKey::CoinLack);
    Frames(1);
    EXPECT_EQ(tips->txtMessage->text(),
              LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::CoinLack));
    Frames(150);  // the toast's animation ends on unscaled time
    EXPECT_TRUE(tips->isReady);
    Engine::Time::setTimeScale(1.0f);

    // Closing every view spares the toast line.
    ui->CloseAll();
    EXPECT_TRUE(IsOpen<TipsView>());
}

}  // namespace
}  // namespace ScreenTests
