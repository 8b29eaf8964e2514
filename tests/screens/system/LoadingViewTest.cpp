/*
 * Checks the screen that covers the loading of a race: what it closes and shows on opening, how it
 * follows its loader and how it reads the origin it was opened with. The origin arrives as an
 * untyped argument and the game mode picks the panel. The tests call the loader's callback
 * themselves, so the end of loading comes exactly when they report 1.
 */
#include "screens/system/LoadingView.h"

#include <gtest/gtest.h>

#include <any>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameLoader.h"
#include "screens/setting/SettingView.h"
#include "screens/system/TipsView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

// The loading screen's template is preloaded and no frame runs after it opens, so the race scene itself
// is not loaded: the loader's reports are given by hand.
class LoadingViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // With the template at hand, Open calls back before it returns. The tests rely on that
        // when they check the view without running a frame.
        ui->PreLoad<LoadingView>({});
        Frames(2);
    }
};

TEST_F(LoadingViewTest, OpeningClosesTheOtherViewsButTheToastAndStartsTheLoader) {
    // Both views must be open beforehand, or the checks on which one survives would prove nothing.
    ASSERT_NE(OpenNow<TipsView>(), nullptr);
    ASSERT_NE(OpenNow<SettingView>(), nullptr);
    LoadingView* view = nullptr;
    ui->Open<LoadingView>([&](LoadingView* v) { view = v; }, {std::any(InitScene::winnext)});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->initScene, InitScene::winnext);
    EXPECT_TRUE(IsOpen<TipsView>());
    EXPECT_FALSE(IsOpen<SettingView>());
    ASSERT_NE(view->_gameLoader, nullptr);
    // A callback in the loader shows that loading was started; the splash test finds it empty
    // until its start event.
    EXPECT_TRUE(static_cast<bool>(view->_gameLoader->_loadAction));
    EXPECT_TRUE(ActiveAt(view, "Main/Normal"));
    EXPECT_FALSE(ActiveAt(view, "Main/Infinite"));
    EXPECT_EQ(TextAt(view, "Main/PlayMusic/RollText/TxtContent"),
              MusicManager::Instance()->currentSelectMusic()->displayName());
}

TEST_F(LoadingViewTest, TheBarFollowsTheLoaderAndTheScreenClosesOnlyAtExactlyOne) {
    // The mode is read when the screen opens, so it has to be set first for the infinite panel to
    // be chosen.
    GameApp::Instance()->gameMode = GameMode::infinite;
    LoadingView* view = nullptr;
    ui->Open<LoadingView>([&](LoadingView* v) { view = v; }, {std::any(7)});  // an InitScene by number
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->initScene, InitScene::tutorial);
    EXPECT_TRUE(ActiveAt(view, "Main/Infinite"));
    EXPECT_FALSE(ActiveAt(view, "Main/Normal"));

    // A value just under one reads 99% and keeps the screen open, since closing on a rounded value
    // would uncover a race that is not fully loaded.
    view->_gameLoader->_loadAction(0.999999f);
    EXPECT_EQ(TextAt(view, "Main/LoadingProgressBar/TxtProgress"), "99%");
    EXPECT_TRUE(IsOpen<LoadingView>());
    view->_gameLoader->_loadAction(1.0f);
    EXPECT_FALSE(IsOpen<LoadingView>());
}

TEST_F(LoadingViewTest, AMissingOrMistypedOriginFallsBackToTheSplashRecommendation) {
    // The fallback is returned for an empty list, for a string and for 42, a number that is no
    // InitScene. A number that is one, such as 7 in the test above, is accepted, and so is the
    // enum itself.
    EXPECT_EQ(LoadingView::ReadInitScene({}, InitScene::splashRecommend), InitScene::splashRecommend);
    EXPECT_EQ(LoadingView::ReadInitScene({std::any(std::string("pvp"))}, InitScene::splashRecommend),
              InitScene::splashRecommend);
    EXPECT_EQ(LoadingView::ReadInitScene({std::any(42)}, InitScene::splashRecommend),
              InitScene::splashRecommend);
    EXPECT_EQ(LoadingView::ReadInitScene({std::any(InitScene::pvp)}, InitScene::splashRecommend),
              InitScene::pvp);
}

}  // namespace
}  // namespace ScreenTests
