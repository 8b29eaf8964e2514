/*
 * Tests the song list that opens from the lobby: its tabs, the way back, and the My music tab with
 * its folder scan. Each test opens the list through the lobby's button and compares the songs
 * behind the virtual list with the catalogue or the collection. The scan runs on a worker thread,
 * so that test mixes simulated frames with short real sleeps until the results reach the list.
 */
#include "screens/home/MusicListView.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/localization/LocalizationManager.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/music/import/MyMusicScanner.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/list/IVirtualListItem.h"
#include "framework/list/VirtualListComponent.h"
#include "screens/home/AdjustBeatsView.h"
#include "screens/home/ObjMusicItem.h"
#include "screens/hud/GameView.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/GrooveWav.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class MusicListViewTest : public ScreenFixture {
protected:
    // Every test starts from an open lobby, because the list hides it when opening and has to
    // bring it back on return.
    void SetUp() override {
        ScreenFixture::SetUp();
        lobby = OpenNow<GameView>();
        ASSERT_NE(lobby, nullptr);
    }
    // The lobby's song-list button, as the player presses it.
    MusicListView* OpenFromLobby() {
        lobby->OnClickMusicList();
        Frames(3);
        // Null if the list did not open, so a failure shows up in the caller's assertion.
        return IsOpen<MusicListView>() ? ui->Get<MusicListView>() : nullptr;
    }
    // Two overloads turn the list's data and a catalogue vector into ids, so they can be compared
    // directly, order included, with readable output on failure.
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
    // Collected in the order 2, then 0, so the favourites tab can show that it keeps the order of
    // collecting and not that of the catalogue.
    DBManager::music()->CollectMusic(all[2]->id);
    DBManager::music()->CollectMusic(all[0]->id);

    MusicListView* view = OpenFromLobby();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(lobby->gameObject()->activeSelf());
    EXPECT_EQ(Ids(view->virtualList), Ids(all));
    Frames(3);
    const int rows = static_cast<int>(view->virtualList->items().size());
    // The virtual list makes rows only up to maxShowCount, or one per song when there are fewer
    // songs.
    EXPECT_EQ(rows, std::min<int>(view->virtualList->maxShowCount, static_cast<int>(all.size())));

    ASSERT_TRUE(Click(view, "Main/Tabs/TogFavoriteMusic"));
    EXPECT_EQ(Ids(view->virtualList), (std::vector<std::string>{all[2]->id, all[0]->id}));
    EXPECT_EQ(view->virtualList->items().size(), 2u);
    EXPECT_EQ(CountEvents("ue", "scene", "songlist_my_collect_show"), 1);

    ASSERT_TRUE(Click(view, "Main/Tabs/TogNewMusic"));
    // With no new songs the tab must clear the previous tab's data and its rows as well.
    EXPECT_TRUE(view->virtualList->dataSources().empty());
    EXPECT_TRUE(view->virtualList->items().empty());
    EXPECT_EQ(CountEvents("ue", "scene", "songlist_new_music_show"), 1);

    ASSERT_TRUE(Click(view, "Main/Tabs/TogAllMusic"));
    EXPECT_EQ(Ids(view->virtualList), Ids(all));
    // Still only one event, although the list opened on this tab: the first showing is not
    // reported, the return to it is.
    EXPECT_EQ(CountEvents("ue", "scene", "songlist_all_music_show"), 1);
    ASSERT_TRUE(Click(view, "Main/Tabs/TogAllMusic"));  // already current: nothing
    // Selecting the page directly instead of clicking is ignored in the same way.
    view->SelectPage(1);
    EXPECT_EQ(CountEvents("ue", "scene", "songlist_all_music_show"), 1);
}

TEST_F(MusicListViewTest, ReturnStopsThePreviewAndBringsTheLobbyBackWorking) {
    MusicListView* view = OpenFromLobby();
    ASSERT_NE(view, nullptr);
    MusicManager* catalogue = MusicManager::Instance();
    catalogue->Play(catalogue->GetAllMusic().front()->id);
    // Waits until the song is really heard; otherwise finding it stopped after the click would
    // prove nothing.
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return catalogue->isPlaying(); }, 600));

    ASSERT_TRUE(Click(view, "Main/BtnReturn"));
    EXPECT_FALSE(catalogue->isPlaying());
    EXPECT_TRUE(lobby->gameObject()->activeSelf());
    EXPECT_TRUE(IsOpen<MusicListView>());  // hidden, not closed
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // The lobby answers again: its song-list button reopens the list.
    lobby->OnClickMusicList();
    Frames(2);
    // The pointer from the first opening is used again here, as the hidden view is shown once more
    // rather than made anew.
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

// The My music tab: a song dropped into the folder is analysed on the worker while the list keeps running
// frames, with its progress shown; it then joins the list, and only its row offers "Adjust beats".
TEST_F(MusicListViewTest, MyMusicTabScansTheFolderShowsProgressAndListsTheSongWithAdjustBeats) {
    // Asks the scanner for its folder instead of spelling out the path, so the test follows any
    // change to it.
    const std::string folder = MyMusicScanner::FolderFor(Engine::Paths::persistentDataPath());
    std::filesystem::create_directories(folder);
    MusicListView* view = OpenFromLobby();
    ASSERT_NE(view, nullptr);
    // Nothing imported yet: the tab says where files go.
    ASSERT_TRUE(Click(view, "Main/Tabs/TogMyMusic"));
    auto* empty = view->transform()->Find("Main/TxtEmpty")->gameObject();
    // The scan of the empty folder runs on a worker: on a busy machine it may take a while to be scheduled.
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil(
        [&] {
            // Frames here are simulated and can pass far faster than real time. The short sleep on
            // each check gives the worker real time to finish.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return !MusicManager::Instance()->myMusicProgress().running;
        },
        5000));
    Frames(2);
    EXPECT_TRUE(view->virtualList->dataSources().empty());
    EXPECT_TRUE(empty->activeSelf());
    // The hint has to contain the actual folder, since that is where the player must put files.
    EXPECT_NE(empty->GetComponent<Engine::Text>()->text().find(folder), std::string::npos);
    EXPECT_EQ(CountEvents("ue", "scene", "songlist_my_music_show"), 1);

    TestSongs::WriteWav(folder + "/groove.wav", 44100, 2, 45.0,
                        [](double t) { return TestSongs::Groove(t, 124.0); });
    // The file was added after the first scan, so the button has to start another one.
    ASSERT_TRUE(Click(view, "Main/MyMusicBar/BtnRefresh"));
    // The game keeps running frames while the worker analyses; the bar fills meanwhile.
    bool sawProgress = false;
    // Counts the frames that pass until the song is listed. With 2 ms of sleep in each, the limit
    // of 30000 allows at least a minute before the loop gives up.
    int frames = 0;
    for (; frames < 30000 && view->virtualList->dataSources().empty(); ++frames) {
        Frames(1);
        const auto progress = MusicManager::Instance()->myMusicProgress();
        auto* fill = view->transform()->Find("Main/MyMusicBar/Progress")->gameObject();
        // Remembers a single good sighting: the worker running and the bar visible in the same
        // frame. By the time the loop ends the bar may be gone again.
        sawProgress = sawProgress || (progress.running && fill->activeSelf());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(sawProgress);
    // Had the analysis blocked the frame loop, the song would have been there after a frame or
    // two.
    EXPECT_GT(frames, 5);
    ASSERT_EQ(view->virtualList->dataSources().size(), 1u);
    Music* song = std::any_cast<Music*>(view->virtualList->dataSources()[0]);
    EXPECT_TRUE(MusicManager::Instance()->IsImported(song->id));
    // The title comes from the file name without its extension.
    EXPECT_EQ(song->musicName, "groove");
    EXPECT_FALSE(empty->activeSelf());
    Frames(2);
    ASSERT_FALSE(view->virtualList->items().empty());
    auto* row = dynamic_cast<ObjMusicItem*>(view->virtualList->items().front());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->btnAdjust->gameObject()->activeSelf());
    EXPECT_TRUE(row->btnStart->gameObject()->activeSelf());
    // The file carries no artist, so the row shows the localized placeholder instead of an empty
    // line.
    EXPECT_EQ(row->txtSingerName->text(), LocalizationManager::Instance()->GetLabel("mymusic.row.noartist"));

    // The all tab has it last; shipped rows offer no beat fix.
    ASSERT_TRUE(Click(view, "Main/Tabs/TogAllMusic"));
    EXPECT_EQ(Ids(view->virtualList).back(), song->id);
    EXPECT_FALSE(view->transform()->Find("Main/MyMusicBar")->gameObject()->activeSelf());
    Frames(2);
    // The imported song is last, so with shipped songs in the catalogue the first row belongs to
    // one of them.
    auto* shipped = dynamic_cast<ObjMusicItem*>(view->virtualList->items().front());
    ASSERT_NE(shipped, nullptr);
    EXPECT_FALSE(shipped->btnAdjust->gameObject()->activeSelf());

    ASSERT_TRUE(Click(view, "Main/Tabs/TogMyMusic"));
    Frames(2);
    // Looked up again after the tab changes, since the list may have given its rows to other songs
    // in the meantime.
    row = dynamic_cast<ObjMusicItem*>(view->virtualList->items().front());
    ASSERT_TRUE(Click(row, "BtnAdjust"));
    Frames(2);
    ASSERT_TRUE(IsOpen<AdjustBeatsView>());
    // The view must open for the song of the clicked row, which shows that the id is passed along.
    EXPECT_EQ(ui->Get<AdjustBeatsView>()->songId(), song->id);
}

}  // namespace
}  // namespace ScreenTests
