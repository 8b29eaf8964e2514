/*
 * Opens two screens through the view system and works them by their buttons. The garage screen
 * must keep its opening arguments and close on its button, and the home screen must turn a click
 * on play into a loading view aimed at the song scene.
 */
#include "screens/common/PlaceholderView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "race/bootstrap/GameApp.h"
#include "screens/garage/VehicleEditView.h"
#include "screens/home/HomeView.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class PlaceholderViewTest : public ScreenFixture {};

TEST_F(PlaceholderViewTest, AScreenStillToBeBuiltKeepsItsArgumentsAndClosesFromItsButton) {
    // The argument is wrapped as a std::string on purpose: any_cast needs the exact type and would
    // throw for a plain literal.
    VehicleEditView* board = OpenNow<VehicleEditView>({std::any(std::string("setting"))});
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(board->openArgs().at(0)), "setting");
    EXPECT_EQ(TextAt(board, "Main/TxtTitle"), "GARAGE");
    ASSERT_TRUE(Click(board, "Main/BtnClose"));
    EXPECT_FALSE(IsOpen<VehicleEditView>());
}

TEST_F(PlaceholderViewTest, TheHomeScreenStartsARaceOfTheSelectedSong) {
    ui->PreLoad<LoadingView>({});
    // Starts from another mode, so default_song below can only have come from the click.
    GameApp::Instance()->gameMode = GameMode::infinite;
    HomeView* home = OpenNow<HomeView>();
    ASSERT_NE(home, nullptr);
    // rfind with position 0 can match at the start only, which makes this a prefix test.
    EXPECT_EQ(TextAt(home, "Main/TxtMusicName").rfind("♬-", 0), 0u);
    ASSERT_TRUE(Click(home, "Main/BtnPlay"));
    EXPECT_EQ(GameApp::Instance()->gameMode, GameMode::default_song);
    ASSERT_TRUE(IsOpen<LoadingView>());
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::songMain);
}

}  // namespace
}  // namespace ScreenTests
