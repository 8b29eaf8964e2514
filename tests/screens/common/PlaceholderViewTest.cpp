#include "screens/common/PlaceholderView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "race/bootstrap/GameApp.h"
#include "screens/home/HomeView.h"
#include "screens/setting/RateView.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class PlaceholderViewTest : public ScreenFixture {};

TEST_F(PlaceholderViewTest, AScreenStillToBeBuiltKeepsItsArgumentsAndClosesFromItsButton) {
    RateView* rate = OpenNow<RateView>({std::any(std::string("setting"))});
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(rate->openArgs().at(0)), "setting");
    EXPECT_EQ(TextAt(rate, "Main/TxtTitle"), "RATE US");
    ASSERT_TRUE(Click(rate, "Main/BtnClose"));
    EXPECT_FALSE(IsOpen<RateView>());
}

TEST_F(PlaceholderViewTest, TheHomeScreenStartsARaceOfTheSelectedSong) {
    ui->PreLoad<LoadingView>({});
    GameApp::Instance()->gameMode = GameMode::infinite;
    HomeView* home = OpenNow<HomeView>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(TextAt(home, "Main/TxtMusicName").rfind("♬-", 0), 0u);
    ASSERT_TRUE(Click(home, "Main/BtnPlay"));
    EXPECT_EQ(GameApp::Instance()->gameMode, GameMode::default_song);
    ASSERT_TRUE(IsOpen<LoadingView>());
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::songMain);
}

}  // namespace
}  // namespace ScreenTests
