/*
 * Tests the stored song data (unlocked songs, favourites, play records and scores) against the
 * shipped catalogue and a real save. The tests write through the object that DBManager::music()
 * returns and then compare the value in memory, the JSON text under its TempoDrive_ key, or the
 * log lines. Where persistence matters, Restart() saves, resets the singletons and runs
 * DBManager::Init() again, so the values read afterwards come from the save. The store is
 * therefore fetched again after a restart, not kept in a variable across it.
 */
#include "data/store/MusicDB.h"

#include <gtest/gtest.h>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/music/MusicType.h"
#include "data/store/DBManager.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/save/SaveKit.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace TempoDrive;
using NimbusFramework::SaveKit;

class MusicDBTest : public DataTests::StoreFixture {
protected:
    // The base set-up has to come first: it selects the shipped resources and the key prefix that
    // the stores use when Init() loads them.
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
    }
    // Asks DBManager on every call, so it still reaches the current store after Restart() has
    // rebuilt it.
    MusicDB& music() { return *DBManager::music(); }
};

TEST_F(MusicDBTest, OnlySongsThatAreNotFreeAreStoredWhenUnlockedAndOnlyOnce) {
    TestSupport::LogCapture log;
    // The catalogue makes every song free to play, so unlocking one stores nothing.
    music().UnlockMusic("HOT02");
    EXPECT_TRUE(music().HasMusic("HOT02"));
    EXPECT_FALSE(SaveKit::HasKey("TempoDrive_unlockMusicList"));

    // A song that is not free in the catalogue is stored once, compared exactly.
    Music* paid = MusicManager::Instance()->GetMusicByID("HOT03");
    // Changes the catalogue row in memory through the returned pointer, so the calls below see
    // HOT03 as a song that is not free.
    paid->musicType = MusicType::Coin;
    EXPECT_FALSE(music().HasMusic("HOT03"));
    music().UnlockMusic("HOT03");
    music().UnlockMusic("HOT03");
    EXPECT_EQ(SaveKit::GetString("TempoDrive_unlockMusicList"), R"(["HOT03"])");
    EXPECT_EQ(log.Count("解锁歌曲:HOT03"), 1);
    EXPECT_TRUE(music().HasMusic("HOT03"));

    // The list itself is compared after the restart, because HasMusic() also answers true for a
    // free song and would not prove that the entry was read back.
    Restart();
    EXPECT_EQ(DBManager::music()->unlockMusicList.value(), (std::vector<std::string>{"HOT03"}));
}

TEST_F(MusicDBTest, AnUnknownSongGoesThroughTheCataloguesFallBackAndCountsAsOwned) {
    TestSupport::LogCapture log;
    EXPECT_TRUE(music().HasMusic("NO_SUCH_SONG"));
    EXPECT_TRUE(log.Contains("无法查找到歌曲,歌曲ID为NO_SUCH_SONG"));
    // The fall-back song, a song of the catalogue, became the selection.
    EXPECT_NE(MusicManager::Instance()->GetOrder(music().currentSelectMusicID.value()), -1);
}

TEST_F(MusicDBTest, FavouritesAreMarkedOnceAndCancelledByFirstOccurrence) {
    TestSupport::LogCapture log;
    // A reference to the store's own list, taken while it is still empty. Comparing through it
    // later shows that marking and cancelling edit that same vector.
    std::vector<std::string>& live = music().GetAllCollectMusic();
    music().CollectMusic("A");
    music().CollectMusic("B");
    // A is already marked, so it is neither added again nor moved behind B.
    music().CollectMusic("A");
    EXPECT_EQ(live, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(music().HasCollectMusic("B"));

    music().CancelCollectMusic("A");
    music().CancelCollectMusic("Z");  // not marked: nothing, no log
    EXPECT_EQ(live, (std::vector<std::string>{"B"}));
    EXPECT_EQ(SaveKit::GetString("TempoDrive_collectMusicList"), R"(["B"])");
    EXPECT_EQ(log.Count("收藏歌曲:A"), 2);  // "收藏歌曲:A" and inside "取消收藏歌曲:A"
    EXPECT_EQ(log.Count("取消收藏歌曲:A"), 1);
    EXPECT_FALSE(log.Contains("Z"));
}

TEST_F(MusicDBTest, ALookedUpSongGetsARecordInMemoryThatIsStoredWithTheNextSave) {
    // The question alone appends a default record for NEVER, although only a bool is returned.
    EXPECT_TRUE(music().IsNewMusic("NEVER"));
    ASSERT_EQ(music().allMusicPlayInfo.value().size(), 1u);
    EXPECT_EQ(music().allMusicPlayInfo.value()[0], MusicPlayInfo("NEVER"));
    EXPECT_FALSE(SaveKit::HasKey("TempoDrive_allMusicPlayInfo"));

    // Saving writes the whole list, so the record of NEVER goes to the save along with HOT01. Only
    // playCount is raised; FirstPlay stays true.
    music().AddMusicPlayCount("HOT01");
    EXPECT_EQ(SaveKit::GetString("TempoDrive_allMusicPlayInfo"),
              R"([{"musicID":"NEVER","record":0,"playCount":0,"continueFailCount":0,"FirstPlay":true},)"
              R"({"musicID":"HOT01","record":0,"playCount":1,"continueFailCount":0,"FirstPlay":true}])");
}

// A stored record whose numbers are fractions or do not fit an int is unreadable as a whole: kept under the
// backup key, never narrowed into a wrong count.
TEST_F(MusicDBTest, ARecordWithANumberBeyondIntIsKeptAsUnreadable) {
    // The largest 32-bit int is 2147483647, so the first two do not fit, 1.5 has a fraction, and
    // the last is text where a number belongs.
    for (const char* count : {"4.4e20", "99999999999", "1.5", "\"7\""}) {
        SCOPED_TRACE(count);
        const std::string stored = std::string(R"([{"musicID":"HOT01","playCount":)") + count + "}]";
        Engine::PreferenceStore::Instance().SetString("TempoDrive_allMusicPlayInfo", stored);
        // Removes the backup of the previous round, so the text compared below can only come from
        // this one.
        Engine::PreferenceStore::Instance().DeleteKey("TempoDrive_allMusicPlayInfo.unreadable");
        TestSupport::LogCapture log;
        Restart();
        EXPECT_TRUE(music().allMusicPlayInfo.value().empty());
        EXPECT_EQ(Engine::PreferenceStore::Instance().GetString("TempoDrive_allMusicPlayInfo.unreadable", ""),
                  stored);
        EXPECT_TRUE(log.Contains("存档数据无法读取"));
    }
}

TEST_F(MusicDBTest, RecordsKeepTheBestScoreAndCountSongsAndRaces) {
    // The lower 200 and the equal 500 both leave the record at 500.
    music().SetMusicRecord("HOT01", 500);
    music().SetMusicRecord("HOT01", 200);
    music().SetMusicRecord("HOT01", 500);
    EXPECT_EQ(music().GetMusicRecord("HOT01"), 500);

    music().AddMusicPlayCount("HOT01");
    music().AddMusicPlayCount("HOT01");
    // Adds a second record with a playCount of 0. PlayNewTimes() counts the played songs, so it
    // gives 1, while CumulativePlayTimes() adds up the counts: 2 + 0 = 2.
    music().GetMusicPlayInfo("HOT02");  // looked up, never played
    EXPECT_EQ(music().PlayNewTimes(), 1);
    EXPECT_EQ(music().CumulativePlayTimes(), 2);
    EXPECT_EQ(music().GetMusicPlayCount("HOT01"), 2);
    EXPECT_FALSE(music().IsNewMusic("HOT01"));
}

TEST_F(MusicDBTest, ASettlementChangesItsRecordInPlaceAndSavesTheList) {
    // The reference is used again after forty appends, so the list must not move its elements as
    // it grows; otherwise the edits below would go to a dead record.
    MusicPlayInfo& info = music().GetMusicPlayInfo("HOT01");
    for (int i = 0; i < 40; ++i)  // later look-ups append records; the first one stays where it is
        music().GetMusicPlayInfo("S" + std::to_string(i));
    info.playCount++;
    info.FirstPlay = false;
    info.continueFailCount++;
    music().failTimes.setValue(music().failTimes.value() + 1);
    // Fields changed through the reference bypass setValue(), so the list needs this explicit
    // save, unlike failTimes above.
    music().allMusicPlayInfo.Save();

    Restart();
    const MusicPlayInfo& stored = DBManager::music()->GetMusicPlayInfo("HOT01");
    EXPECT_EQ(stored.playCount, 1);
    EXPECT_FALSE(stored.FirstPlay);
    EXPECT_EQ(stored.continueFailCount, 1);
    EXPECT_EQ(DBManager::music()->failTimes.value(), 1);
    // HOT01 plus S0 to S39 make 41 records.
    EXPECT_EQ(DBManager::music()->allMusicPlayInfo.value().size(), 41u);
}

}  // namespace
