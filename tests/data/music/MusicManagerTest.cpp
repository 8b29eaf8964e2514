/*
 * Checks the song catalogue from start-up to playback against real files, a temporary data folder
 * and a local HTTP server. A test sets the asset roots, then the first MusicManager::Instance()
 * call reads the catalogue, works out the region, orders the songs and picks the selected one.
 * Audio, beat maps and previews answer through callbacks in later frames, so tests drive frames
 * with RunUntil and then check what arrived. The manager is a singleton: a second start within one
 * test needs the old object destroyed, one frame, and ResetForTests().
 */
#include "BuildPaths.h"
#include "data/music/MusicManager.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "data/store/DBManager.h"
#include "data/store/DataLoadError.h"
#include "data/store/MusicDB.h"
#include "data/store/SettingDB.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "framework/events/CallBack.h"
#include "framework/service/CacheService.h"
#include "framework/service/NetService.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

using Engine::AssetStore;
using NimbusFramework::CacheService;
using TempoDrive::DBManager;
using TempoDrive::Music;
using TempoDrive::MusicManager;
using TempoDrive::MusicRegion;
using TempoDrive::MusicType;
using TempoDrive::PressKeyType;
using TempoDrive::RhythmPoint;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The constants below build on this one. Within one source file they are initialised from top to
// bottom, so it has to stay first.
const std::string kFixtures = std::string(TEMPODRIVE_TEST_FIXTURES) + "/data/music";
const std::string kCatalogue = kFixtures + "/catalogue";
const std::string kTagsUsVn = kFixtures + "/tags/us_vn";
const std::string kTagsBr = kFixtures + "/tags/br";

// Binary mode keeps the bytes as they are, which matters because MP3 files are compared byte for
// byte. A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // when the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

// A real MP3 of a short tone, encoded with libsndfile.
std::string EncodeToneMp3(const fs::path& path, double seconds) {
    fs::create_directories(path.parent_path());
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // No file can be opened when the path is not writable or libsndfile has no MP3 encoder. The
    // empty result is what MusicDownloadTest::SetUp checks for.
    if (!file)
        return {};
    // 0.5 seconds at 22050 Hz make 11025 samples.
    std::vector<float> data(static_cast<size_t>(seconds * info.samplerate));
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = 0.3f * static_cast<float>(std::sin(2.0 * 3.14159265358979 * 330.0 * i / info.samplerate));
    // This call counts frames, not samples. With one channel the two are equal; a stereo tone
    // would have to pass half the vector's size.
    sf_writef_float(file, data.data(), static_cast<sf_count_t>(data.size()));
    // Closing flushes the encoder's last data, so the file must not be read back before this.
    sf_close(file);
    return ReadFile(path);
}

// Turns a list into IDs so that a failed comparison prints readable names. A null entry becomes
// "<null>" and shows up as a difference where dereferencing it would crash the test.
std::vector<std::string> Ids(const std::vector<Music*>& songs) {
    std::vector<std::string> ids;
    for (const Music* m : songs)
        ids.push_back(m ? m->id : "<null>");
    return ids;
}

// Builds one catalogue row with each member as text, including the order number, as the loader
// accepts it. An empty musicFile means the song has no download address, so it can only come from
// the packaged files or the cache.
nlohmann::ordered_json Row(const std::string& id, const std::string& order, const std::string& tag,
                           const std::string& musicFile = "") {
    return {{"musicId", id},
            {"orderNumber", order},
            {"musicName", id + " title"},
            {"singerName", "Tester"},
            {"coverFile", id + ".png"},
            {"style", "Test"},
            {"musicFile", musicFile},
            {"unlockType", "free"},
            {"unlockCost", ""},
            {"ex_listen", ""},
            {"json_brc", "MusicJson/" + id + ".json"},
            {"ex_language", tag}};
}

// Gives each test its own data folder and asset roots. Both are process-wide settings, so SetUp
// notes the old values and TearDown puts them back; without that, later tests in the same binary
// would run on this one's folders.
class MusicManagerTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Every start probes 26 region tags and logs each missing one; the tests read the log through
        // LogCapture instead.
        Engine::Log::SetConsole(false);
        m_savedRoots = AssetStore::roots();
        m_savedBuiltIn = AssetStore::builtInRoot();
        m_savedDataPath = Engine::Paths::persistentDataPath();
        // Set before DBManager::Init() so that the stores work in the temporary folder and one
        // test's selections and favourites do not reach the next.
        Engine::Paths::SetPersistentDataPath(tempDir() + "/data");
        // The player's stores read their own tables from the game's resources.
        AssetStore::ClearRoots();
        AssetStore::SetBuiltInRoot(TEMPODRIVE_SOURCE_ASSETS);
        DBManager::Init();
    }

    void TearDown() override {
        // Cache files are written in the background. Waiting comes first, while the folders and
        // paths of this test still stand.
        CacheService::WaitForPendingWrites();
        GameFixture::TearDown();
        AssetStore::ClearRoots();
        for (const auto& root : m_savedRoots)
            AssetStore::AddRoot(root);
        if (!m_savedBuiltIn.empty())
            AssetStore::SetBuiltInRoot(m_savedBuiltIn);
        Engine::Paths::SetPersistentDataPath(m_savedDataPath);
        Engine::Log::SetConsole(true);
    }

    // The asset roots of one start: the catalogue folder as built-in resources, then extra roots.
    void UseRoots(const std::string& resources, const std::vector<std::string>& extra = {}) {
        // Drops the roots of an earlier start, so a region tag from one case cannot be found in
        // the next.
        AssetStore::ClearRoots();
        AssetStore::SetBuiltInRoot(resources);
        for (const auto& root : extra)
            AssetStore::AddRoot(root);
    }

    // Sets the roots and creates the manager, which loads the catalogue on the way. The tag
    // folders are added before "packaged", the folder into which tests write their own audio and
    // beat maps. If a manager already exists, Instance() hands it back without a new load, so
    // callers reset it first. A catalogue that cannot be read makes this throw.
    MusicManager* Start(const std::vector<std::string>& tagRoots = {},
                        const std::string& resources = kCatalogue) {
        std::vector<std::string> roots = tagRoots;
        roots.push_back(tempDir() + "/packaged");
        UseRoots(resources, roots);
        return MusicManager::Instance();
    }

    // A catalogue written for this test, e.g. with download addresses of the local server.
    std::string WriteCatalogue(const nlohmann::ordered_json& rows) {
        // The returned folder is meant as the built-in root. The path below it is the one the
        // manager reads, and the one its error messages name.
        const std::string dir = tempDir() + "/resources";
        WriteFile(fs::path(dir) / "Config/DriveTempo-Google.json", rows.dump(2));
        return dir;
    }

    // Frames interleaved with short real waits, for answers that come from other threads.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 900) {
        // With the default of 900 frames this waits at least 1.8 real seconds, since each round
        // sleeps 2 ms or more. It returns quietly when the limit is reached, so the caller has to
        // check the outcome itself.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
    }

    std::string m_savedBuiltIn;
    std::vector<std::string> m_savedRoots;
    std::string m_savedDataPath;
};

// --- Regions, order and levels ---

TEST_F(MusicManagerTest, RegionDetectionDecidesWhichSongsAreLocalAndTheirOrder) {
    struct Case {
        std::string name;
        std::vector<std::string> tagRoots;
        MusicRegion region;
        std::vector<MusicRegion> contained;
        std::vector<std::string> local;
        std::vector<std::string> all;
        std::string log;
    };
    // Songs of the contained regions come first and make up the local list; the others follow in
    // the order GLOBAL, US, VN, BR. Within a region the order number decides, so G02 with order 1
    // leads its group. K01 stands among the GLOBAL songs because its region tag is unknown. With
    // no tag found, nothing is local and the GLOBAL songs open the list.
    const std::vector<Case> cases = {
        {"us and vn tags",
         {kTagsUsVn},
         MusicRegion::US,
         {MusicRegion::US, MusicRegion::VN},
         {"U02", "U01", "V01", "V02"},
         {"U02", "U01", "V01", "V02", "G02", "G01", "K01", "G03", "B01", "B02"},
         "加载标签成功,当前地区为:US"},
        {"no tag",
         {},
         MusicRegion::GLOBAL,
         {},
         {},
         {"G02", "G01", "K01", "G03", "U02", "U01", "V01", "V02", "B01", "B02"},
         "加载标签失败,默认设置当前地区为:GLOBAL"},
        {"br tag",
         {kTagsBr},
         MusicRegion::BR,
         {MusicRegion::BR},
         {"B01", "B02"},
         {"B01", "B02", "G02", "G01", "K01", "G03", "U02", "U01", "V01", "V02"},
         "加载标签成功,当前地区为:BR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        MusicManager* catalogue = Start(c.tagRoots);
        EXPECT_EQ(catalogue->region, c.region);
        EXPECT_EQ(
            std::vector<MusicRegion>(catalogue->containRegion().begin(), catalogue->containRegion().end()),
            c.contained);
        EXPECT_EQ(Ids(catalogue->localMusicList()), c.local);
        EXPECT_EQ(Ids(catalogue->GetAllMusic()), c.all);
        EXPECT_TRUE(log.Contains(c.log));
        // Ten songs: three easy, three normal, four hard, by list position.
        std::vector<int> levels;
        for (const Music* m : catalogue->GetAllMusic())
            levels.push_back(m->level);
        EXPECT_EQ(levels, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 2}));

        // Ends this start before the next case. Without the reset, Start() would return the
        // manager that was loaded for the previous region.
        Engine::Destroy(catalogue->gameObject());
        Frames(1);
        MusicManager::ResetForTests();
    }
}

TEST_F(MusicManagerTest, RowsBecomeFreeSongsWithTheirFields) {
    MusicManager* catalogue = Start({kTagsUsVn});
    Music* coin = catalogue->GetMusicByID("G02");
    ASSERT_EQ(coin->id, "G02");
    // The row's price is kept although the song is loaded as Free. Price and type are independent
    // here, so a price above 0 does not mean the song is locked.
    EXPECT_EQ(coin->price, 300);
    EXPECT_EQ(coin->musicType, MusicType::Free);
    EXPECT_EQ(coin->order, 1);
    EXPECT_EQ(coin->musicName, "Gold Rush");
    EXPECT_EQ(coin->icon, "G02.png");
    EXPECT_EQ(coin->rhythm, "MusicJson/G02.json");
    EXPECT_EQ(coin->musicRegion, MusicRegion::GLOBAL);
    for (const Music* m : catalogue->GetAllMusic())
        EXPECT_EQ(m->musicType, MusicType::Free) << m->id;
    // Whitespace around the order and a blank price; no region tag and an unknown one are GLOBAL.
    EXPECT_EQ(catalogue->GetMusicByID("G03")->order, 4);
    EXPECT_EQ(catalogue->GetMusicByID("G03")->price, 0);
    EXPECT_EQ(catalogue->GetMusicByID("K01")->musicRegion, MusicRegion::GLOBAL);
    EXPECT_NE(coin->ToString().find("price: 300\n"), std::string::npos);
}

TEST_F(MusicManagerTest, DebugModeListsEverySongInFileOrderWithoutLevelsOrGuide) {
    // Set before Start(), because the mode is looked at while the catalogue loads.
    DBManager::setting()->isDebug.setValue(true);
    TestSupport::LogCapture log;
    MusicManager* catalogue = Start({kTagsUsVn});
    EXPECT_EQ(catalogue->region, MusicRegion::None);
    EXPECT_TRUE(log.Contains("调试模式,展示所有歌曲."));
    // Regions and order numbers are mixed in this sequence, so it matches only if neither kind of
    // sorting took place. The US and VN tags are present too, yet the region stays None and each
    // song counts as local.
    const std::vector<std::string> fileOrder = {"G01", "U01", "V01", "G02", "U02",
                                                "V02", "B01", "K01", "G03", "B02"};
    EXPECT_EQ(Ids(catalogue->GetAllMusic()), fileOrder);
    EXPECT_EQ(Ids(catalogue->localMusicList()), fileOrder);
    for (const Music* m : catalogue->GetAllMusic())
        EXPECT_EQ(m->level, 0);
    // No guide song is chosen in this mode, so the stored ID stays blank even though the player is
    // new.
    EXPECT_EQ(DBManager::userInfo()->newUserMusicID.value(), "");
}

// --- New player and look-ups ---

TEST_F(MusicManagerTest, ANewPlayerStartsWithTheGuideSongOfTheRegion) {
    // BR ships a guide of its own; US plays the global one.
    EncodeToneMp3(fs::path(tempDir()) / "packaged/BR/BR_Guide.mp3", 0.5);
    MusicManager* catalogue = Start({kTagsBr});
    EXPECT_EQ(DBManager::userInfo()->newUserMusicID.value(), "BR_Guide");
    EXPECT_EQ(catalogue->currentSelectMusicId(), "BR_Guide");
    Music* guide = catalogue->currentSelectMusic();
    EXPECT_EQ(guide->id, "BR_Guide");
    EXPECT_EQ(guide->musicName, "BR_Guide");
    EXPECT_EQ(guide->musicRegion, MusicRegion::BR);
    EXPECT_EQ(guide->musicType, MusicType::Free);
    EXPECT_EQ(catalogue->GetMusicByID("BR_Guide"), guide);

    // Its audio is the packaged BR/BR_Guide.mp3.
    Engine::AudioClip* clip = nullptr;
    // FAIL() returns from the function it stands in, here the small lambda, so it marks the test
    // as failed but does not end it. The ASSERT_NE after the wait does that.
    catalogue->LoadMp3(
        "BR_Guide", [&](Engine::AudioClip* c) { clip = c; }, [] { FAIL(); });
    RunUntil([&] { return clip != nullptr; });
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->sourcePath().find("BR_Guide.mp3"), std::string::npos);

    // The choice is kept: a later start of a new player selects it again.
    Engine::Destroy(catalogue->gameObject());
    Frames(1);
    MusicManager::ResetForTests();
    // B02 is a valid BR song, so if the stored selection won over the guide, the check below would
    // read "B02".
    DBManager::music()->currentSelectMusicID.setValue("B02");
    Start({kTagsBr});
    EXPECT_EQ(MusicManager::Instance()->currentSelectMusicId(), "BR_Guide");
}

TEST_F(MusicManagerTest, NewAndReturningPlayersOfOtherRegions) {
    MusicManager* catalogue = Start({kTagsUsVn});
    EXPECT_EQ(catalogue->currentSelectMusicId(), "Guide");
    Music* guide = catalogue->GetMusicByID("Guide");
    EXPECT_EQ(guide->musicRegion, MusicRegion::GLOBAL);
    // Another region's guide is not a song of this build.
    TestSupport::LogCapture log;
    EXPECT_NE(catalogue->GetMusicByID("BR_Guide")->id, "BR_Guide");
    EXPECT_TRUE(log.Contains("无法查找到歌曲,歌曲ID为BR_Guide"));

    Engine::Destroy(catalogue->gameObject());
    Frames(1);
    MusicManager::ResetForTests();
    // Both values matter: a new player would get the guide song, and a stored ID would be taken as
    // it is. Only a returning player with a blank selection reaches the first song of the list,
    // and that choice is written back to the store.
    DBManager::userInfo()->isNewUser.setValue(false);
    DBManager::music()->currentSelectMusicID.setValue("");
    catalogue = Start({kTagsUsVn});
    // A returning player with no selection gets the first song of the list.
    EXPECT_EQ(catalogue->currentSelectMusicId(), "U02");
    EXPECT_EQ(DBManager::music()->currentSelectMusicID.value(), "U02");
}

TEST_F(MusicManagerTest, FindMusicAnswersCatalogueAndGuideSongsAndNothingElseQuietly) {
    MusicManager* catalogue = Start({kTagsBr});
    // Noted before the look-ups, since a fallback inside one of them would change the selection
    // and go unnoticed otherwise.
    const std::string selected = catalogue->currentSelectMusicId();
    TestSupport::LogCapture log;
    ASSERT_NE(catalogue->FindMusic("G01"), nullptr);
    // Both look-ups hand out the same object, so a pointer from one can be compared with a pointer
    // from the other.
    EXPECT_EQ(catalogue->FindMusic("G01"), catalogue->GetMusicByID("G01"));
    // The guide songs are no rows of the list, and still songs.
    Music* guide = catalogue->FindMusic("BR_Guide");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->guide);
    EXPECT_EQ(guide, catalogue->GetMusicByID("BR_Guide"));
    ASSERT_NE(catalogue->FindMusic("Guide"), nullptr);
    EXPECT_EQ(catalogue->FindMusic("Guide")->musicRegion, MusicRegion::GLOBAL);
    // Unknown ids and other regions' guides: nothing, no fallback, no log line, the selection kept.
    EXPECT_EQ(catalogue->FindMusic("NOPE"), nullptr);
    EXPECT_EQ(catalogue->FindMusic("ID_Guide"), nullptr);
    EXPECT_EQ(catalogue->FindMusic(""), nullptr);
    EXPECT_EQ(log.Count("无法查找到歌曲"), 0);
    EXPECT_EQ(catalogue->currentSelectMusicId(), selected);
}

TEST_F(MusicManagerTest, UnknownIdsFallBackToARandomLocalSongThatBecomesSelected) {
    MusicManager* catalogue = Start({kTagsUsVn});
    DBManager::music()->CollectMusic("V02");
    // This ID has no row in the catalogue, like a favourite whose song was taken out. It sits
    // between two good ones so that the test can tell that the list keeps its length and order.
    DBManager::music()->CollectMusic("GONE1");
    DBManager::music()->CollectMusic("G01");
    TestSupport::LogCapture log;
    const std::vector<Music*> favourites = catalogue->GetAllCollectMusic();
    ASSERT_EQ(favourites.size(), 3u);
    EXPECT_EQ(favourites[0]->id, "V02");
    EXPECT_TRUE(favourites[1]->musicRegion == MusicRegion::US ||
                favourites[1]->musicRegion == MusicRegion::VN);
    EXPECT_EQ(catalogue->currentSelectMusicId(), favourites[1]->id);
    EXPECT_EQ(favourites[2]->id, "G01");
    EXPECT_EQ(log.Count("无法查找到歌曲,歌曲ID为GONE1"), 1);

    // Without local songs the first song of the list stands in.
    Engine::Destroy(catalogue->gameObject());
    Frames(1);
    MusicManager::ResetForTests();
    // Started without tag folders, so the region is GLOBAL, the local list is empty and G02 is at
    // the top.
    catalogue = Start();
    EXPECT_EQ(catalogue->GetMusicByID("NOPE")->id, "G02");
    EXPECT_EQ(catalogue->currentSelectMusicId(), "G02");
}

TEST_F(MusicManagerTest, PositionsInTheList) {
    MusicManager* catalogue = Start({kTagsUsVn});
    // With the US and VN tags the list is U02, U01, V01, V02, G02, G01, K01, G03, B01, B02. The
    // positions below refer to it and count from 0; 10 and -1 lie just outside and give null.
    const auto& all = catalogue->GetAllMusic();
    // The song at the position, not always the first one.
    EXPECT_EQ(catalogue->GetMusicByOrder(0), all[0]);
    EXPECT_EQ(catalogue->GetMusicByOrder(3), all[3]);
    EXPECT_EQ(catalogue->GetMusicByOrder(9), all[9]);
    EXPECT_EQ(catalogue->GetMusicByOrder(10), nullptr);
    EXPECT_EQ(catalogue->GetMusicByOrder(-1), nullptr);

    // GetOrder gives the position in the list, not the order number from the row. V01 is third, so
    // it is 2, and an unknown ID gives -1.
    EXPECT_EQ(catalogue->GetOrder("V01"), 2);
    EXPECT_EQ(catalogue->GetOrder("NOPE"), -1);
    EXPECT_EQ(catalogue->GetNextMusic("V01")->id, "V02");
    EXPECT_EQ(catalogue->GetNextMusic("B02")->id, "U02");  // the last wraps to the first
    EXPECT_EQ(catalogue->GetNextMusic("NOPE")->id, "U02");
    catalogue->setCurrentSelectMusicId("G01");
    // An empty ID stands for the selected song. G01 was selected just above and is at position 5,
    // so the next one is K01 at position 6.
    EXPECT_EQ(catalogue->GetNextMusic("")->id, "K01");

    Music* unlock = nullptr;
    // Every song is free after loading, so there is nothing left to unlock.
    EXPECT_FALSE(catalogue->RandomGetUnlockMusic(unlock));
    EXPECT_EQ(unlock, nullptr);
    Music* local = nullptr;
    ASSERT_TRUE(catalogue->GetRandomLocalMusic(local));
    // Positions 0 to 3 hold the four local songs, so a random local song has to lie below 4 and a
    // random global one at 4 or above, whichever is drawn.
    EXPECT_LT(catalogue->GetOrder(local->id), 4);
    EXPECT_GE(catalogue->GetOrder(catalogue->GetRandomGlobalMusic()->id), 4);
}

TEST_F(MusicManagerTest, TheRemoteSortListMovesSongsToTheTopOnceEachCall) {
    MusicManager* catalogue = Start({kTagsUsVn});
    TestSupport::LogCapture log;
    // An empty list is ignored altogether, without even a log line.
    catalogue->CloudSordMusic("");
    EXPECT_EQ(log.lines().size(), 0u);

    // IDs are separated by "|". XX9 matches no song and is skipped; U01 and V02 move to the top in
    // the order given, and the rest of the local songs follow them.
    catalogue->CloudSordMusic("U01|XX9|V02");
    EXPECT_EQ(catalogue->firebaseRegion, MusicRegion::US);
    EXPECT_EQ(Ids(catalogue->GetAllMusic()), (std::vector<std::string>{"U01", "V02", "U02", "V01", "G02",
                                                                       "G01", "K01", "G03", "B01", "B02"}));
    EXPECT_TRUE(log.Contains("sortList==========U01|XX9|V02"));
    EXPECT_TRUE(log.Contains("_localTopRegionSortMusicList==========\nU01,V02,"));
    EXPECT_TRUE(log.Contains("_localTopRegionOtherMusicList==========\nU02,"));
    // Levels stay with the songs.
    EXPECT_EQ(catalogue->GetMusicByID("U01")->level, 0);
    // V02 was fourth when levels were given out, which made it 1. It is second now and would be 0
    // if levels were worked out again after sorting.
    EXPECT_EQ(catalogue->GetMusicByID("V02")->level, 1);

    // A second list re-orders again without repeating the first call's songs.
    catalogue->CloudSordMusic("B01");
    // B01 moves from position 8 to the top. All ten songs are still there, each of them once.
    EXPECT_EQ(Ids(catalogue->GetAllMusic()), (std::vector<std::string>{"B01", "U02", "U01", "V02", "V01",
                                                                       "G02", "G01", "K01", "G03", "B02"}));
}

TEST_F(MusicManagerTest, CoversAreKeptByNameWithoutTheCloneSuffix) {
    // A 4 x 2 atlas with two 2 x 2 covers.
    std::vector<uint8_t> rgba(4 * 2 * 4, 255);
    const fs::path dir = fs::path(tempDir()) / "packaged";
    fs::create_directories(dir);
    ASSERT_TRUE(stbi_write_png((dir / "MusicIcon.png").c_str(), 4, 2, 4, rgba.data(), 16));
    // Each entry gives x, y, width and height within the atlas. "V01(Clone)" starts at x = 2 and
    // must be found as plain "V01".
    WriteFile(dir / "MusicIcon.json", R"json({"U01": [0, 0, 2, 2], "V01(Clone)": [2, 0, 2, 2]})json");
    MusicManager* catalogue = Start({kTagsUsVn});
    ASSERT_NE(catalogue->GetIcon("U01"), nullptr);
    EXPECT_EQ(catalogue->GetIcon("U01")->name(), "U01");
    ASSERT_NE(catalogue->GetIcon("V01"), nullptr);
    EXPECT_EQ(catalogue->GetIcon("V01")->rect().x, 2.0f);
    EXPECT_EQ(catalogue->GetIcon("G01"), nullptr);

    catalogue->onChangeMusic().AddListener(TempoDrive::ChangeMusicEvent::Listener([](const std::string&) {}));
    // Clear() lets go of the covers and also removes the listeners, so whoever still wants the
    // change event has to subscribe again afterwards.
    catalogue->Clear();
    EXPECT_EQ(catalogue->GetIcon("U01"), nullptr);
    EXPECT_EQ(catalogue->onChangeMusic().listenerCount(), 0);
}

// --- Bad catalogues ---

TEST_F(MusicManagerTest, ABadCatalogueIsRefusedNamingTheFileAndTheRow) {
    MusicManager* catalogue = Start({kTagsUsVn});
    const std::vector<std::string> before = Ids(catalogue->GetAllMusic());
    auto good = Row("OK1", "1", "美国语");
    struct Case {
        std::string name;
        std::string text;
        std::string message;
    };
    // Puts the altered row behind a good one. The expected messages therefore say 第2条, which a
    // loader that counts from 0 or always names the first row would not produce.
    auto with = [&](const char* member, const nlohmann::ordered_json& value) {
        auto row = good;
        row[member] = value;
        return nlohmann::ordered_json::array({good, row}).dump();
    };
    auto without = [&](const char* member) {
        auto row = good;
        row.erase(member);
        return nlohmann::ordered_json::array({good, row}).dump();
    };
    // Each message is searched for as a part of the whole error text, so an entry may stop early,
    // as the ones about "musicId" do. A blank is refused for the order number but allowed for the
    // price, which is why only a word like "cheap" is tried there.
    const std::vector<Case> cases = {
        {"order missing", without("orderNumber"), "第2条: 缺少成员 \"orderNumber\""},
        {"order not numeric", with("orderNumber", "first"),
         "第2条: 成员 \"orderNumber\" 应为整数: \"first\""},
        {"order blank", with("orderNumber", " "), "第2条: 成员 \"orderNumber\" 应为整数"},
        {"order fraction", with("orderNumber", "1.5"), "第2条: 成员 \"orderNumber\" 应为整数"},
        {"order not a string", with("orderNumber", true), "第2条: 成员 \"orderNumber\" 应为文本"},
        {"price not numeric", with("unlockCost", "cheap"), "第2条: 成员 \"unlockCost\" 应为整数或空白"},
        {"id missing", without("musicId"), "第2条: 缺少成员 \"musicId\""},
        {"id with a path", with("musicId", "../../etc"), "第2条: 成员 \"musicId\" 只能由字母"},
        {"id with a slash", with("musicId", "A/B"), "第2条: 成员 \"musicId\" 只能由字母"},
        {"id empty", with("musicId", ""), "第2条: 成员 \"musicId\" 只能由字母"},
        {"name not text", with("musicName", 5), "第2条: 成员 \"musicName\" 应为文本"},
        {"row not an object", nlohmann::ordered_json::array({good, "row"}).dump(), "第2条: 应为对象"},
        {"not an array", R"({"musicId": "A"})", "应为对象数组"},
        {"not json", "[{", "不是有效的 JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            catalogue->AnalysisMusic(c.text);
            // Reached only if the bad text was accepted. ADD_FAILURE does not return, so the list
            // is still compared and the other cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const TempoDrive::DataLoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Config/DriveTempo-Google.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
        // The first row of most cases is good, and still must not appear: a text is checked as a
        // whole before it replaces the list, so a failed load leaves the previous songs in use.
        EXPECT_EQ(Ids(catalogue->GetAllMusic()), before);
    }
    // Integers written as JSON numbers are read too.
    catalogue->AnalysisMusic(with("orderNumber", 7));
    EXPECT_EQ(catalogue->GetMusicByID("OK1")->order, 1);
    EXPECT_EQ(catalogue->GetAllMusic().back()->order, 7);
}

TEST_F(MusicManagerTest, TheStartUpStopsWithTheMessageWhenTheCatalogueCannotBeRead) {
    auto rows = nlohmann::ordered_json::array({Row("A1", "1", "英语"), Row("A2", "two", "英语")});
    const std::string resources = WriteCatalogue(rows);
    // The roots are set here without Start(), so that the Instance() call under test stands alone
    // inside the try block.
    UseRoots(resources);
    try {
        MusicManager::Instance();
        FAIL() << "the start-up went on";
    } catch (const TempoDrive::DataLoadError& e) {
        EXPECT_STREQ(e.what(),
                     "配置表 Config/DriveTempo-Google.json 第2条: 成员 \"orderNumber\" 应为整数: \"two\"");
    }
    // The failed start has to be cleared before Instance() can try again. With the file deleted,
    // the second attempt fails because there is nothing to read, and that throws the same type.
    MusicManager::ResetForTests();
    fs::remove(fs::path(resources) / "Config/DriveTempo-Google.json");
    EXPECT_THROW(MusicManager::Instance(), TempoDrive::DataLoadError);
}

// --- Beat maps ---

TEST_F(MusicManagerTest, BeatMapsArriveInFileOrder) {
    MusicManager* catalogue = Start({kTagsUsVn});
    std::vector<RhythmPoint> beats;
    bool done = false;
    catalogue->LoadRhythmJson("U02", [&](std::vector<RhythmPoint> points) {
        beats = std::move(points);
        done = true;
    });
    EXPECT_FALSE(done);  // a later frame
    RunUntil([&] { return done; });
    ASSERT_EQ(beats.size(), 6u);
    const std::vector<std::pair<int, PressKeyType>> expected = {
        {500, PressKeyType::Light},    {1000, PressKeyType::Heavy}, {1500, PressKeyType::StartHigh},
        {2000, PressKeyType::EndHigh}, {2500, PressKeyType::Light}, {3000, PressKeyType::Light}};
    // Compared index by index, because the beats have to keep the sequence of the file: the
    // StartHigh at 1500 is closed by the EndHigh that follows it at 2000.
    for (size_t i = 0; i < beats.size(); ++i) {
        EXPECT_EQ(beats[i].Time, expected[i].first) << i;
        EXPECT_EQ(beats[i].PressKeyType(), expected[i].second) << i;
    }
}

TEST_F(MusicManagerTest, ABadBeatMapIsAClearErrorAndNoBeats) {
    struct Case {
        std::string id;
        std::string text;  // empty: no file
        std::string message;
    };
    // Beat map messages count rows from 0, unlike the catalogue's, which start at 1: the bad
    // second entry of G02 is 第 1 行 and the only entry of K01 is 第 0 行. A time has to be a whole
    // number, so 2.5 is refused as well as the text "1.5". The good first entries of G02 and G03
    // are not delivered either.
    const std::vector<Case> cases = {
        {"G01", R"({"time": 1})", "MusicJson/G01.json 不是 JSON 数组"},
        {"G02", R"([{"time": 1}, 5])", "MusicJson/G02.json 第 1 行: 不是对象"},
        {"G03", R"([{"time": 1}, {"time": "1.5"}])", "MusicJson/G03.json 第 1 行: time 不是整数"},
        {"K01", R"([{"time": 2.5}])", "MusicJson/K01.json 第 0 行: time 不是整数"},
        {"B01", "", "找不到节奏文件 MusicJson/B01.json"},
    };
    // Written before Start(), into the "packaged" folder that Start() adds as the last root.
    for (const auto& c : cases)
        if (!c.text.empty())
            WriteFile(fs::path(tempDir()) / "packaged/MusicJson" / (c.id + ".json"), c.text);
    MusicManager* catalogue = Start({kTagsUsVn});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TestSupport::LogCapture log;
        // Counts calls of the success callback, not beats. It has to stay 0, so a caller with a
        // bad file gets the error alone and never an empty map as well.
        int beats = 0;
        std::string error;
        catalogue->LoadRhythmJson(
            c.id, [&](std::vector<RhythmPoint>) { ++beats; }, [&](const std::string& e) { error = e; });
        RunUntil([&] { return !error.empty(); });
        EXPECT_EQ(beats, 0);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(c.message));
    }
}

// --- Audio: packaged, cached, downloaded ---

class MusicDownloadTest : public MusicManagerTest {
protected:
    void SetUp() override {
        MusicManagerTest::SetUp();
        mp3 = EncodeToneMp3(fs::path(tempDir()) / "tone.mp3", 0.5);
        // Stops here when the tone could not be encoded. With empty data the download tests would
        // fail later for a reason that is hard to see.
        ASSERT_FALSE(mp3.empty());
    }

    // Counters and not flags, so that a callback that fires twice, or a success after a failure,
    // becomes visible.
    struct Outcome {
        int succ = 0;
        int fail = 0;
        Engine::AudioClip* clip = nullptr;
        std::vector<float> progress;
    };

    // The callbacks keep a reference to out, so it must live until the request has answered. Tests
    // hold it as a local variable and wait with RunUntil before leaving its scope.
    void Load(const std::string& id, Outcome& out, bool isCache = true) {
        MusicManager::Instance()->LoadMp3(
            id,
            [&out](Engine::AudioClip* clip) {
                out.clip = clip;
                ++out.succ;
            },
            [&out] { ++out.fail; }, [&out](float p) { out.progress.push_back(p); }, isCache);
    }

    bool Cached(const std::string& id) const {
        // Each song has a folder of its own in the cache, for example DL01/DL01.mp3.
        return fs::exists(fs::path(CacheService::basePath()) / id / (id + ".mp3"));
    }

    std::string mp3;
    TestSupport::LocalHttpServer server;
};

TEST_F(MusicDownloadTest, ASongDownloadedOnceIsPlayedFromTheCacheAfterwards) {
    server.Text("/songs/DL01.mp3", mp3, 200, "audio/mpeg");
    UseRoots(WriteCatalogue(
                 nlohmann::ordered_json::array({Row("DL01", "1", "英语", server.url("/songs/DL01.mp3"))})),
             {tempDir() + "/packaged"});
    MusicManager* catalogue = MusicManager::Instance();

    Outcome first;
    Load("DL01", first);
    RunUntil([&] { return first.succ + first.fail > 0; });
    ASSERT_EQ(first.succ, 1);
    EXPECT_EQ(first.fail, 0);
    EXPECT_GT(first.clip->length(), 0.4f);
    ASSERT_FALSE(first.progress.empty());
    EXPECT_EQ(first.progress.back(), 1.0f);
    EXPECT_EQ(server.requestCount("/songs/DL01.mp3"), 1);
    // The clip is delivered before its file is sure to be on disk. Without this wait the two
    // checks below could look too early.
    CacheService::WaitForPendingWrites();
    ASSERT_TRUE(Cached("DL01"));
    EXPECT_EQ(ReadFile(fs::path(CacheService::basePath()) / "DL01/DL01.mp3"), mp3);

    // The same run: the clip at once.
    Outcome again;
    Load("DL01", again);
    // No frame has run since Load(), so for a clip that is still loaded the success callback fires
    // inside the call itself. Callers have to be ready for that.
    EXPECT_EQ(again.succ, 1);
    EXPECT_EQ(again.clip, first.clip);

    // A later run: from the song cache, without asking the server.
    const float length = first.clip->length();
    catalogue->Clear();
    Outcome later;
    Load("DL01", later);
    RunUntil([&] { return later.succ + later.fail > 0; });
    EXPECT_EQ(later.succ, 1);
    EXPECT_EQ(later.fail, 0);
    EXPECT_FLOAT_EQ(later.clip->length(), length);
    // Still one request in total, the one from the first download: the clip after Clear() came
    // from the cached file.
    EXPECT_EQ(server.requestCount("/songs/DL01.mp3"), 1);

    // Without isCache nothing is written.
    server.Text("/songs/DL02.mp3", mp3, 200, "audio/mpeg");
    // Replaces the whole catalogue of the running manager, so DL02 becomes known without another
    // start.
    catalogue->AnalysisMusic(
        nlohmann::ordered_json::array({Row("DL02", "1", "英语", server.url("/songs/DL02.mp3"))}).dump());
    Outcome uncached;
    Load("DL02", uncached, false);
    RunUntil([&] { return uncached.succ + uncached.fail > 0; });
    EXPECT_EQ(uncached.succ, 1);
    CacheService::WaitForPendingWrites();
    EXPECT_FALSE(Cached("DL02"));
}

TEST_F(MusicDownloadTest, OnlyThePlayingAndTheNextSongStayLoaded) {
    // Packaged songs are store references: a freed one is no longer held by the store.
    for (const char* id : {"PK01", "PK02", "PK03", "PK04"})
        WriteFile(fs::path(tempDir()) / "packaged/GLOBAL" / (std::string(id) + ".mp3"), mp3);
    UseRoots(
        WriteCatalogue(nlohmann::ordered_json::array({Row("PK01", "1", "英语"), Row("PK02", "2", "英语"),
                                                      Row("PK03", "3", "英语"), Row("PK04", "4", "英语")})),
        {tempDir() + "/packaged"});
    MusicManager::Instance();  // the catalogue exists before the first load
    Engine::GameObject* player = Engine::GameObject::Create("player");
    auto* source = player->AddComponent<Engine::AudioSource>();
    source->setPlayOnAwake(false);
    // Loads one song to the end and returns its clip. The Outcome is local to the lambda, which is
    // fine because RunUntil waits for the answer before it goes out of scope.
    auto load = [&](const std::string& id) {
        Outcome out;
        Load(id, out);
        RunUntil([&] { return out.succ + out.fail > 0; });
        EXPECT_EQ(out.succ, 1) << id;
        return out.clip;
    };
    // Only the pointer's value goes to the store. A clip that was let go must not be dereferenced,
    // so RefCount is the one question asked about it.
    auto held = [](Engine::AudioClip* clip) { return AssetStore::Instance().RefCount(clip) > 0; };

    Engine::AudioClip* first = load("PK01");
    source->setClip(first);
    source->Play();
    Engine::AudioClip* second = load("PK02");
    Engine::AudioClip* third = load("PK03");
    // PK01 plays, so PK02 (the oldest free one) goes; the playing clip is still the same object.
    EXPECT_TRUE(held(first));
    // Loading a third song makes one too many. PK01 is the oldest but is set on a playing source
    // and is passed over; PK03 has just been asked for, which leaves PK02.
    EXPECT_FALSE(held(second));
    EXPECT_TRUE(held(third));
    Outcome again;
    Load("PK01", again);
    EXPECT_EQ(again.clip, first);

    // The next song plays; the one before is free now and goes when another comes.
    source->setClip(third);
    Engine::AudioClip* fourth = load("PK04");
    EXPECT_FALSE(held(first));
    EXPECT_TRUE(held(third));
    EXPECT_TRUE(held(fourth));
    EXPECT_EQ(source->clip(), third);
}

TEST_F(MusicDownloadTest, FailedDownloadsReportOnceAndCacheNothing) {
    server.Text("/songs/missing.mp3", "Not Found", 404);
    // Announces the full length but sends half the bytes, so the connection ends early. The part
    // that did arrive must be neither played nor cached.
    server.Truncated("/songs/cut.mp3", mp3.substr(0, mp3.size() / 2), mp3.size());
    // The transfer itself succeeds with status 200 and an audio type, but the bytes are no MP3.
    // The failure comes from decoding, so a good status is not enough for a song to be cached.
    server.Text("/songs/noise.mp3", std::string(4000, 'x'), 200, "audio/mpeg");
    UseRoots(WriteCatalogue(nlohmann::ordered_json::array(
                 {Row("NF01", "1", "英语", server.url("/songs/missing.mp3")),
                  Row("CUT01", "2", "英语", server.url("/songs/cut.mp3")),
                  Row("BAD01", "3", "英语", server.url("/songs/noise.mp3")), Row("NOURL", "4", "英语", "")})),
             {tempDir() + "/packaged"});
    MusicManager::Instance();
    for (const std::string id : {"NF01", "CUT01", "BAD01", "NOURL"}) {
        SCOPED_TRACE(id);
        Outcome out;
        Load(id, out);
        RunUntil([&] { return out.fail > 0; });
        // Goes on for 30 frames after the first failure, long enough to notice a second report or
        // a late success.
        Frames(30);
        EXPECT_EQ(out.fail, 1);
        EXPECT_EQ(out.succ, 0);
        CacheService::WaitForPendingWrites();
        EXPECT_FALSE(Cached(id));
    }
    // A failure is not remembered: the next request asks again.
    Outcome retry;
    Load("NF01", retry);
    RunUntil([&] { return retry.fail > 0; });
    // One request from the loop and one from the retry.
    EXPECT_EQ(server.requestCount("/songs/missing.mp3"), 2);
}

TEST_F(MusicDownloadTest, AStalledDownloadTimesOutOnceAndNeverSucceedsAfterwards) {
    // Answers with a good MP3, but only after 3 real seconds: long after the 12 s of game frames.
    server.Stall("/songs/slow.mp3", 3.0, mp3);
    UseRoots(WriteCatalogue(
                 nlohmann::ordered_json::array({Row("SLOW1", "1", "英语", server.url("/songs/slow.mp3"))})),
             {tempDir() + "/packaged"});
    MusicManager::Instance();
    TestSupport::LogCapture log;
    Outcome out;
    Load("SLOW1", out);
    // Game time runs at 60 frames per second here, so 12 seconds are 720 frames. The test goes to
    // 690, where nothing may have failed yet, and then allows up to 120 more for the timeout to
    // strike.
    const int timeoutFrames = static_cast<int>(NimbusFramework::NetService::kMp3TimeoutSeconds * 60.0f);
    Frames(timeoutFrames - 30);
    EXPECT_EQ(out.fail, 0);
    RunUntil([&] { return out.fail > 0; }, 120);
    EXPECT_EQ(out.fail, 1);
    EXPECT_TRUE(log.Contains("加载超时:" + server.url("/songs/slow.mp3")));
    // Past the server's answer.
    const auto until = std::chrono::steady_clock::now() + 3500ms;
    while (std::chrono::steady_clock::now() < until) {
        Frames(1);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(out.fail, 1);
    EXPECT_EQ(out.succ, 0);
    CacheService::WaitForPendingWrites();
    EXPECT_FALSE(Cached("SLOW1"));
}

// --- Preview ---

TEST_F(MusicManagerTest, APreviewPlaysOnceAndStopCancelsOneStillLoading) {
    // Packaged songs lie in a folder named after their region, here US, under the song's ID.
    EncodeToneMp3(fs::path(tempDir()) / "packaged/US/U01.mp3", 0.5);
    EncodeToneMp3(fs::path(tempDir()) / "packaged/US/U02.mp3", 0.5);
    MusicManager* catalogue = Start({kTagsUsVn});
    std::vector<std::string> changes;
    catalogue->onChangeMusic().AddListener(
        TempoDrive::ChangeMusicEvent::Listener([&](const std::string& id) { changes.push_back(id); }));
    int completed = 0;
    catalogue->Play("U01", [&] { ++completed; });
    // Loading begins within the Play() call, before a frame has run. That is what makes the second
    // Play() below come too early and be dropped, its callback included.
    EXPECT_TRUE(catalogue->isLoading());
    catalogue->Play("U02", [&] { ++completed; });  // ignored while loading
    RunUntil([&] { return completed > 0; });
    Frames(2);
    EXPECT_EQ(completed, 1);
    // One change event for U01 and none for the ignored U02.
    EXPECT_EQ(changes, std::vector<std::string>{"U01"});
    EXPECT_FALSE(catalogue->isLoading());
    EXPECT_TRUE(catalogue->isPlaying());
    EXPECT_TRUE(catalogue->audioSource()->loop());
    EXPECT_EQ(catalogue->currentPlayingMusic()->id, "U01");

    catalogue->Play("U01", [&] { ++completed; });  // the song that plays already
    Frames(5);
    // Asking for the song that is already playing neither restarts it nor calls the new callback,
    // so a caller must not wait for one in that case.
    EXPECT_EQ(completed, 1);

    // Music volume follows the setting.
    DBManager::setting()->musicVolume.setValue(0.25f);
    EXPECT_FLOAT_EQ(catalogue->audioSource()->volume(), 0.25f);

    catalogue->Stop();
    EXPECT_FALSE(catalogue->isPlaying());
    EXPECT_EQ(catalogue->currentPlayingMusic(), nullptr);

    catalogue->Play("U02", [&] { ++completed; });
    // Stop() comes while U02 is still loading. The ten frames after it give the load time to
    // finish, and its result must then neither start the music nor call the callback.
    catalogue->Stop();
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(catalogue->isPlaying());
}

TEST_F(MusicManagerTest, AFailedPreviewKeepsItsSongAndEndsLoading) {
    MusicManager* catalogue = Start({kTagsUsVn});
    std::vector<int> errorViews;
    // A static hook that outlives the test, while the lambda refers to the local errorViews. It is
    // therefore set back to nullptr right after the wait, before any check could end the test.
    MusicManager::netErrorViewOpener = [&](int argument) { errorViews.push_back(argument); };
    int completed = 0;
    catalogue->Play("V01", [&] { ++completed; });  // not packaged, not cached, no address
    RunUntil([&] { return !catalogue->isLoading(); });
    MusicManager::netErrorViewOpener = nullptr;
    EXPECT_FALSE(catalogue->isLoading());
    EXPECT_EQ(errorViews, std::vector<int>{1});
    EXPECT_EQ(completed, 0);
    // The failed song remains the current one although nothing plays, so currentPlayingMusic()
    // alone does not tell whether there is sound; isPlaying() does.
    EXPECT_EQ(catalogue->currentPlayingMusic()->id, "V01");
    EXPECT_FALSE(catalogue->isPlaying());
}

// --- The shipped catalogue ---

TEST_F(MusicManagerTest, TheShippedCatalogueLoadsAndEverySongResolves) {
    const std::string generated = std::string(TEMPODRIVE_BINARY_DIR) + "/generated-assets";
    // The audio and beat maps are made by a build target and are not part of the source assets.
    // Without them each song would fail, so the test stops here with a hint.
    ASSERT_TRUE(fs::exists(generated + "/MusicJson")) << "build the generated_content target first";
    UseRoots(TEMPODRIVE_SOURCE_ASSETS, {generated});
    MusicManager* catalogue = MusicManager::Instance();
    EXPECT_EQ(catalogue->region, MusicRegion::ID);
    EXPECT_EQ(catalogue->containRegion(),
              (std::set<MusicRegion>{MusicRegion::ID, MusicRegion::BR, MusicRegion::MX}));
    EXPECT_EQ(catalogue->currentSelectMusicId(), "ID_Guide");
    ASSERT_EQ(catalogue->GetAllMusic().size(), 18u);
    EXPECT_EQ(catalogue->GetAllMusic().front()->id, "IDS01");

    // The two guide songs are not rows of the list, so they are added by hand to be checked like
    // the rest.
    std::vector<std::string> songs = Ids(catalogue->GetAllMusic());
    songs.push_back("ID_Guide");
    songs.push_back("Guide");
    for (const std::string& id : songs) {
        SCOPED_TRACE(id);
        // beatCount starts at -1 to mean "no answer yet". An empty beat map would set it to 0,
        // which ends the wait but then fails the check for more than one beat.
        int clips = 0, failures = 0, beatCount = -1;
        // A clip counts only when it is longer than one second, so an almost empty audio file
        // fails the test even though it can be decoded.
        catalogue->LoadMp3(
            id, [&](Engine::AudioClip* clip) { clips += clip->length() > 1.0f; }, [&] { ++failures; });
        catalogue->LoadRhythmJson(
            id, [&](std::vector<RhythmPoint> beats) { beatCount = static_cast<int>(beats.size()); });
        // Waits for both answers, which may come in either order. The limit of 2000 rounds means
        // at least 4 real seconds for each song.
        RunUntil([&] { return clips + failures > 0 && beatCount >= 0; }, 2000);
        EXPECT_EQ(clips, 1);
        EXPECT_GT(beatCount, 1);
        EXPECT_NE(catalogue->GetIcon(id), nullptr);
        // Rules out the fallback: for an ID it does not know, GetMusicByID would return another
        // song, whose ID differs.
        EXPECT_EQ(catalogue->GetMusicByID(id)->id, id);
    }
}

}  // namespace
