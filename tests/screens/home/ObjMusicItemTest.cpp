/*
 * Puts a single song row on the middle UI layer, hands it a Music pointer through OnSpawn, then
 * presses its buttons and reads back the labels, the active nodes and the views that open. The
 * row, MusicManager and the DBManager stores share their state, so a purchase, a favourite or a
 * preview is checked both on the row and in the store or player behind it. Where a test changes a
 * song or a record directly, it spawns the song again before reading the row.
 */
#include "screens/home/ObjMusicItem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/localization/LocalizationManager.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/reward/GetCoinView.h"
#include "screens/system/LoadingView.h"
#include "screens/system/NetErrorView.h"
#include "sdk/analytics/Tally_UE.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

// One song row on the view system's middle layer, spawned with a song as the virtual list does.
class ObjMusicItemTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Caches the loading screen's template, so that a press that starts a race opens it within
        // the click. Several tests look for LoadingView straight after Click, with no frame run in
        // between.
        ui->PreLoad<LoadingView>({});
        rowTemplate = Engine::AssetStore::Instance().LoadAsset<Engine::Prefab>("UI/UIView/Item/ObjMusicItem");
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null template or row.
        ASSERT_NE(rowTemplate, nullptr);
        row = rowTemplate->Instantiate(ui->GetLayer(NimbusFramework::UILayer::Middle))
                  ->GetComponent<ObjMusicItem>();
        ASSERT_NE(row, nullptr);
        Frames(1);
    }
    // std::any keeps the exact type it is given, here Music*, so a const Music* or a Music by
    // value would not match a cast to Music*. Only the pointer is wrapped, so the song has to
    // outlive its use by the row.
    void Spawn(Music* music) {
        row->OnSpawn(std::any(music));
        Frames(1);
    }
    // A catalogue song turned into one for sale (the shipped catalogue makes every song free); the
    // catalogue is rebuilt for every test.
    static Music& ForSale(MusicType type, int price) {
        // Coin takes the song at index 1 and any other type the one at index 2, so the two kinds
        // of sale never change the same song. The catalogue therefore needs at least three songs.
        Music& song = *MusicManager::Instance()->GetAllMusic()[type == MusicType::Coin ? 1 : 2];
        // Level 2 is the one the coin test expects to read as MusicList_Hard on the badge.
        song.level = 2;
        song.price = price;
        song.musicType = type;
        return song;
    }
    bool Shown(const std::string& path) { return ActiveAt(row, path); }

    // Both pointers stay null until SetUp, and googletest builds a new fixture for each test, so
    // these pointers never carry over from one test to the next.
    Engine::Prefab* rowTemplate = nullptr;
    ObjMusicItem* row = nullptr;
};

// The same row takes every song in turn, so a button or badge left over from the song before would
// fail here as well.
TEST_F(ObjMusicItemTest, EveryCatalogueSongShowsStartAndNoBuyButtonAndStartsItsRace) {
    const auto& songs = MusicManager::Instance()->GetAllMusic();
    ASSERT_FALSE(songs.empty());
    for (Music* song : songs) {
        Spawn(song);
        // The name, or as much of it as the row holds with an ellipsis.
        const std::string shown = TextAt(row, "TxtSongName");
        // The ellipsis is three bytes long in UTF-8 and sizes here are in bytes. "Neon Sky…" has
        // 11 bytes and leaves the 8-byte head "Neon Sky", while a name without an ellipsis loses
        // nothing.
        const std::string head = shown.substr(0, shown.size() - (shown.ends_with("…") ? 3 : 0));
        // An empty head would be a prefix of any name, so a shortened name must keep at least 8
        // bytes to count.
        EXPECT_TRUE(shown == song->musicName || (head.size() >= 8 && song->musicName.starts_with(head)))
            << shown << " for " << song->musicName;
        EXPECT_TRUE(Shown("BtnStart")) << song->id;
        EXPECT_TRUE(Shown("ObjTags")) << song->id;
        EXPECT_FALSE(Shown("BtnBuyByCoin") || Shown("BtnBuyByAD") || Shown("ObjLock")) << song->id;
        // Exactly one badge, matching the level's text.
        EXPECT_EQ(Shown("Badge/ObjEasy") + Shown("Badge/ObjNormal") + Shown("Badge/ObjHard"), 1) << song->id;
        EXPECT_NE(row->imgHead->sprite(), nullptr) << song->id;
    }
    Music* last = songs.back();
    Spawn(last);
    ASSERT_TRUE(Click(row, "BtnStart"));
    // The row has shown the whole catalogue by now, so this id proves that the press uses the song
    // spawned last.
    EXPECT_EQ(MusicManager::Instance()->currentSelectMusicId(), last->id);
    ASSERT_TRUE(IsOpen<LoadingView>());
    EXPECT_EQ(ui->Get<LoadingView>()->initScene, InitScene::songList);
    EXPECT_EQ(CountEvents("ue", "scene", Tally_UE::StartupStr()), 1);
}

// Best score and settled plays from the saved records; no plays mark before the first.
TEST_F(ObjMusicItemTest, TheRowShowsTheBestScoreAndThePlaysOnceThereAreAny) {
    Music* song = MusicManager::Instance()->GetAllMusic().front();
    Spawn(song);
    EXPECT_EQ(TextAt(row, "TxtScore"), "0");
    EXPECT_FALSE(Shown("ObjPlays"));
    DBManager::music()->SetMusicRecord(song->id, 12345);
    for (int i = 0; i < 3; ++i)
        DBManager::music()->AddMusicPlayCount(song->id);
    // The record and the plays went straight into the store, so the row is spawned again to show
    // them.
    Spawn(song);
    EXPECT_EQ(TextAt(row, "TxtScore"), "12,345");
    EXPECT_TRUE(Shown("ObjPlays"));
    EXPECT_EQ(TextAt(row, "ObjPlays/TxtPlays"), "3");

    // A name far wider than the row (the player's own files have any) is cut to fit, with an ellipsis.
    song->musicName = "夜行高速 A Very Long Song Title From The Deluxe Remastered Edition";
    Spawn(song);
    const std::string shown = TextAt(row, "TxtSongName");
    EXPECT_TRUE(shown.starts_with("夜行高速 A") && shown.ends_with("…")) << shown;
    auto* name = row->txtSongName;
    // The ellipsis alone does not prove that the name fits, so the width the label wants for its
    // shortened text is compared with the width of its own rectangle.
    EXPECT_LE(name->preferredWidth(), dynamic_cast<Engine::RectTransform*>(name->transform())->rect().width);
}

// The boundary case: with 300 coins and a price of 300 the purchase must go through and leave 0,
// so a test for strictly more coins than the price would fail here.
TEST_F(ObjMusicItemTest, CoinPurchaseWithExactlyThePriceLeavesNoCoinsAndStartsTheRace) {
    Music& song = ForSale(MusicType::Coin, 300);
    DBManager::userInfo()->coin.setValue(300);
    Spawn(&song);
    EXPECT_TRUE(Shown("ObjLock"));
    EXPECT_TRUE(Shown("BtnBuyByCoin"));
    EXPECT_FALSE(Shown("BtnStart") || Shown("BtnBuyByAD"));
    EXPECT_EQ(TextAt(row, "BtnBuyByCoin/TxtPrice"), "300");
    EXPECT_EQ(TextAt(row, "Badge/TxtLevel"),
              LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::MusicList_Hard));

    ASSERT_TRUE(Click(row, "BtnBuyByCoin"));
    EXPECT_EQ(DBManager::userInfo()->coin.value(), 0);
    EXPECT_TRUE(DBManager::music()->HasMusic(song.id));
    EXPECT_TRUE(IsOpen<LoadingView>());
    // The coin dialog may need a few frames to open. Checking at once would pass even if the
    // purchase had asked for it by mistake.
    Frames(3);
    EXPECT_FALSE(IsOpen<GetCoinView>());
}

// One coin short, 299 against 300: the balance, the ownership and the button must all stay as they
// were.
TEST_F(ObjMusicItemTest, TooFewCoinsChangeNothingAndAskForCoins) {
    Music& song = ForSale(MusicType::Coin, 300);
    DBManager::userInfo()->coin.setValue(299);
    Spawn(&song);
    ASSERT_TRUE(Click(row, "BtnBuyByCoin"));
    EXPECT_EQ(DBManager::userInfo()->coin.value(), 299);
    EXPECT_FALSE(DBManager::music()->HasMusic(song.id));
    EXPECT_TRUE(Shown("BtnBuyByCoin"));
    EXPECT_FALSE(IsOpen<LoadingView>());
    // Unlike the loading screen, GetCoinView is not preloaded by this fixture, so it gets three
    // frames to open.
    Frames(3);
    ASSERT_TRUE(IsOpen<GetCoinView>());
    EXPECT_EQ(ui->Get<GetCoinView>()->_enterTypeStr, "coin_not_enough_song_show");
}

TEST_F(ObjMusicItemTest, AWatchedVideoUnlocksAndStartsAndAnUnwatchedOneChangesNothing) {
    Music& song = ForSale(MusicType::Video, 0);
    Spawn(&song);
    EXPECT_TRUE(Shown("BtnBuyByAD"));
    EXPECT_FALSE(Shown("BtnBuyByCoin"));

    host().settings().videoWatched = false;
    ASSERT_TRUE(Click(row, "BtnBuyByAD"));
    // Leaves time for the result of the unwatched video to arrive, so the negative checks below do
    // not pass merely because they come too early.
    Frames(30);
    EXPECT_FALSE(DBManager::music()->HasMusic(song.id));
    EXPECT_FALSE(IsOpen<LoadingView>());

    host().settings().videoWatched = true;
    ASSERT_TRUE(Click(row, "BtnBuyByAD"));
    // The reward does not have to arrive within the click, so the loop runs until the loading
    // screen opens and fails the test if the limit of 120 is reached first.
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return IsOpen<LoadingView>(); }, 120));
    EXPECT_TRUE(DBManager::music()->HasMusic(song.id));
    // The row was not spawned again, so it has to drop its buy button by itself once the song is
    // unlocked.
    EXPECT_FALSE(Shown("BtnBuyByAD"));
    // One press with the video unwatched and one with it watched make two calls, so the first
    // press did reach the host.
    EXPECT_EQ(host().CallCount("showVideo"), 2);
}

TEST_F(ObjMusicItemTest, CollectSurvivesARestartOfTheStoresAndUncollectSwapsBack) {
    Music* song = MusicManager::Instance()->GetAllMusic().front();
    Spawn(song);
    ASSERT_TRUE(Click(row, "BtnCollect"));
    EXPECT_TRUE(Shown("BtnCancelCollect"));
    EXPECT_FALSE(Shown("BtnCollect"));
    // Together these three steps stand for a restart: the preferences are reopened, the old store
    // objects dropped and new ones set up. The favourite found afterwards must come from what was
    // saved, not from memory.
    ReopenPreferences();
    DBManager::ResetForTests();
    DBManager::Init();
    EXPECT_TRUE(DBManager::music()->HasCollectMusic(song->id));
    // The row itself lived through the reset, so this press also shows that it reaches the rebuilt
    // store.
    ASSERT_TRUE(Click(row, "BtnCancelCollect"));
    EXPECT_FALSE(DBManager::music()->HasCollectMusic(song->id));
    EXPECT_TRUE(Shown("BtnCollect"));
}

// The marks under BtnPlay read the other way round from their names: ObjPause is active while this
// song is silent, ObjPlay while it plays, and ObjLoading between the press and the first sound.
TEST_F(ObjMusicItemTest, PreviewPlaysWithALoadingMarkStopsOnASecondPressAndFollowsTheSongChange) {
    MusicManager* catalogue = MusicManager::Instance();
    Music* song = catalogue->GetAllMusic().front();
    Spawn(song);
    EXPECT_TRUE(Shown("BtnPlay/ObjPause"));
    ASSERT_TRUE(Click(row, "BtnPlay"));
    EXPECT_TRUE(Shown("BtnPlay/ObjLoading"));
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return catalogue->isPlaying(); }, 600));
    // The player can start after the row's own update in a frame, so one more frame lets the marks
    // catch up.
    Frames(1);
    EXPECT_FALSE(Shown("BtnPlay/ObjLoading"));
    EXPECT_TRUE(Shown("BtnPlay/ObjPlay"));
    EXPECT_TRUE(Shown("ObjPlaying"));

    // Another song starts elsewhere: this row's playing mark goes.
    catalogue->onChangeMusic().Invoke(catalogue->GetAllMusic().back()->id);
    EXPECT_FALSE(Shown("ObjPlaying"));
    EXPECT_TRUE(Shown("BtnPlay/ObjPause"));
    // Raising the event with this song's id puts the row back into its playing state, so the press
    // below takes the stop path instead of starting a new preview.
    catalogue->onChangeMusic().Invoke(song->id);
    ASSERT_TRUE(Click(row, "BtnPlay"));  // this song is playing: stop
    EXPECT_FALSE(catalogue->isPlaying());
    EXPECT_TRUE(Shown("BtnPlay/ObjPause"));
    EXPECT_FALSE(Shown("ObjPlaying"));
}

TEST_F(ObjMusicItemTest, ARowWhoseSongHasNoCoverShowsTheDefaultIcon) {
    Music song;
    song.id = "NoCover";
    song.musicName = "An imported song";
    Spawn(&song);
    EXPECT_EQ(TextAt(row, "TxtSongName"), "An imported song");
    // Without this check two null pointers would compare equal below, and a row with no picture at
    // all would pass.
    ASSERT_NE(row->defaultMusicIcon, nullptr);
    EXPECT_EQ(row->imgHead->sprite(), row->defaultMusicIcon);
    // Releasing the row must leave the default icon in place. It also happens before the local
    // song, which the row knows only by pointer, goes out of scope.
    row->OnUnSpawn();
    EXPECT_EQ(row->imgHead->sprite(), row->defaultMusicIcon);
}

TEST_F(ObjMusicItemTest, APreviewThatCannotLoadTakesItsLoadingMarkAwayAndLeavesThePlayerFree) {
    MusicManager* catalogue = MusicManager::Instance();
    Music* broken = catalogue->GetAllMusic()[1];
    // Bytes that are not audio, found before the packaged song.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tempodrive-broken-" + std::to_string(::getpid()));
    // The process id in the directory name keeps test processes that run side by side apart.
    std::filesystem::create_directories(root / Music::RegionName(broken->musicRegion));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the asset store is told about the directory.
    std::ofstream(root / Music::RegionName(broken->musicRegion) / (broken->id + ".mp3"))
        << std::string(4096, 'x');
    Engine::AssetStore::AddRoot(root.string(), true);

    Spawn(broken);
    ASSERT_TRUE(Click(row, "BtnPlay"));
    EXPECT_TRUE(Shown("BtnPlay/ObjLoading"));
    // The outcome is kept and asserted only after the cleanup. A failing ASSERT returns at once
    // and would leave the broken root registered for the tests that follow.
    const bool settled = FramesUntil([&] { return !catalogue->isLoading(); }, 600);
    Engine::AssetStore::RemoveRoot(root.string());
    std::filesystem::remove_all(root);
    ASSERT_TRUE(settled);
    Frames(1);
    EXPECT_FALSE(Shown("BtnPlay/ObjLoading"));
    EXPECT_FALSE(catalogue->isPlaying());
    // The network error view says why; after it another row's preview plays.
    ASSERT_TRUE(IsOpen<NetErrorView>());
    ui->Close<NetErrorView>();
    Frames(2);
    Spawn(catalogue->GetAllMusic().front());
    ASSERT_TRUE(Click(row, "BtnPlay"));
    EXPECT_TRUE(FramesUntil([&] { return catalogue->isPlaying(); }, 600));
}

}  // namespace
}  // namespace ScreenTests
