#include "screens/home/MusicListView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "engine/ui/Toggle.h"
#include "framework/list/IVirtualListItem.h"
#include "framework/list/VirtualListComponent.h"
#include "screens/home/ObjMusicItem.h"
#include "screens/hud/GameView.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class MusicListViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        lobby = OpenNow<GameView>();
        ASSERT_NE(lobby, nullptr);
    }
    // The lobby's song-list button, as the player presses it.
    MusicListView* OpenFromLobby() {
        lobby->OnClickMusicList();
        Frames(3);
        return IsOpen<MusicListView>() ? ui->Get<MusicListView>() : nullptr;
    }
    static std::vector<std::string> Ids(const NimbusFramework::VirtualListComponent* list) {
        std::vector<std::string> ids;
        for (const std::any& data : list->dataSources())
            ids.push_back(std::any_cast<Music*>(data)->id);
        return ids;
    }
    static std::vector<std::string> Ids(const std::vector<Music*>& songs) {
        std::vector<std::string> ids;
        for (Music* song : songs)
            ids.push_back(song->id);
        return ids;
    }
    GameView* lobby = nullptr;
};

TEST_F(MusicListViewTest, TabsShowAllNewAndCollectedSongsAndReportOnlyOnAChange) {
    MusicManager* catalogue = MusicManager::Instance();
    const auto& all = catalogue->GetAllMusic();
    ASSERT_GE(all.size(), 3u);
    DBManager::music()->CollectMusic(all[2]->id);
    DBManager::music()->CollectMusic(all[0]->id);

    MusicListView* view = OpenFromLobby();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(lobby->gameObject()->activeSelf());
    EXPECT_EQ(Ids(view->virtualList), Ids(all));
    Frames(3);
    const int rows = static_cast<int>(view->virtualList->items().size());
    EXPECT_EQ(rows, std::min<int>(view->virtualList->maxShowCount, static_cast<int>(all.size())));

    ASSERT_TRUE(Click(view, "Main/Tabs/TogFavoriteMusic"));
    EXPECT_EQ(Ids(view->virtualList), (std::vector<std::string>{all[2]->id, all[0]->id}));
    EXPECT_EQ(view->virtualList->items().size(), 2u);
    EXPECT_EQ(CountEvents("ue", "scene", "songlist_my_collect_show"), 1);

    ASSERT_TRUE(Click(view, "Main/Tabs/TogNewMusic"));
    EXPECT_TRUE(view->virtualList->dataSources().empty());
    EXPECT_TRUE(view->virtualList->items().empty());
    EXPECT_EQ(CountEvents("ue", "scene", "songlist_new_music_show"), 1);

    ASSERT_TRUE(Click(view, "Main/Tabs/TogAllMusic"));
    EXPECT_EQ(Ids(view->virtualList), Ids(all));
    EXPECT_EQ(CountEvents("ue", "scene", "songlist_all_music_show"), 1);
    ASSERT_TRUE(Click(view, "Main/Tabs/TogAllMusic"));  // already current: nothing
    view->SelectPage(1);
    EXPECT_EQ(CountEvents("ue", "scene", "songlist_all_music_show"), 1);
}

TEST_F(MusicListViewTest, ReturnStopsThePreviewAndBringsTheLobbyBackWorking) {
    MusicListView* view = OpenFromLobby();
    ASSERT_NE(view, nullptr);
    MusicManager* catalogue = MusicManager::Instance();
    catalogue->Play(catalogue->GetAllMusic().front()->id);
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return catalogue->isPlaying(); }, 600));

    ASSERT_TRUE(Click(view, "Main/BtnReturn"));
    EXPECT_FALSE(catalogue->isPlaying());
    EXPECT_TRUE(lobby->gameObject()->activeSelf());
    EXPECT_TRUE(IsOpen<MusicListView>());  // hidden, not closed
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // The lobby answers again: its song-list button reopens the list.
    lobby->OnClickMusicList();
    Frames(2);
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ScreenTests
