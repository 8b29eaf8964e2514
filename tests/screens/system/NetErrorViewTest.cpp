/*
 * Checks the window shown when the network fails: its argument switches an extra tip, and its
 * retry button starts the race loading again with a song from the local list.
 */
#include "screens/system/NetErrorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "screens/system/LoadingView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class NetErrorViewTest : public ScreenFixture {};

TEST_F(NetErrorViewTest, TheArgumentDecidesTheExtraTip) {
    // The argument 0 shows the tip and 1 hides it.
    NetErrorView* view = OpenNow<NetErrorView>({std::any(0)});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(ActiveAt(view, "Main/ObjTip"));
    // Closed first, so that the second opening takes its own argument.
    ui->Close<NetErrorView>();
    view = OpenNow<NetErrorView>({std::any(1)});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(ActiveAt(view, "Main/ObjTip"));
}

TEST_F(NetErrorViewTest, RetryPicksALocalSongAndLoadsTheRaceAgain) {
    ui->PreLoad<LoadingView>({});
    Frames(2);
    LoadingView* stuck = OpenNow<LoadingView>({std::any(InitScene::songList)});
    ASSERT_NE(stuck, nullptr);
    NetErrorView* view = OpenNow<NetErrorView>({std::any(1)});
    ASSERT_NE(view, nullptr);

    ASSERT_TRUE(Click(view, "Main/BtnRetry"));
    Music* song = MusicManager::Instance()->currentSelectMusic();
    ASSERT_NE(song, nullptr);
    // Which local song is picked is left open; the test only asks that the selected one belongs to
    // the local list.
    const auto& local = MusicManager::Instance()->localMusicList();
    EXPECT_NE(std::find(local.begin(), local.end(), song), local.end());
    ASSERT_TRUE(IsOpen<LoadingView>());
    // The old screen may be gone by now, so its pointer is only compared and must not be
    // dereferenced.
    EXPECT_NE(ui->Get<LoadingView>(), stuck);  // a new loading screen
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::error);
    EXPECT_FALSE(IsOpen<NetErrorView>());
}

}  // namespace
}  // namespace ScreenTests
