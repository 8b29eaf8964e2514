/*
 * Owns the song catalogue, orders and selects songs, plays previews and loads audio, covers and
 * beat maps. OnCreate builds the state in a fixed order: covers, region, catalogue, then imported
 * songs. m_songs owns the listed Music objects while the lists hold plain pointers to them, so the
 * lists must be rebuilt whenever m_songs is replaced. LoadMp3 looks for audio in the memory cache,
 * the asset store, the song cache on disk and at the download address, in that order. The
 * callbacks of Play and LoadMp3 hold a Ref to the manager and check it before use.
 */
#include "data/music/MusicManager.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include "data/music/MusicTable.h"
#include "data/music/RhythmPointTable.h"
#include "data/store/DBManager.h"
#include "data/store/JsonTableReader.h"
#include "data/store/MusicDB.h"
#include "data/store/SettingDB.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "framework/events/CallBack.h"
#include "framework/service/AssetService.h"
#include "framework/service/CacheService.h"
#include "framework/service/NetService.h"
#include "sdk/bridge/KVItems.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

using NimbusFramework::AssetService;
using NimbusFramework::CacheService;
using NimbusFramework::NetService;

// A regional guide id is the region's member name plus this suffix, such as "BR_Guide".
constexpr const char* kGuideSuffix = "_Guide";
constexpr const char* kGlobalGuideId = "Guide";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A decimal integer with an optional sign and surrounding white space. Blank text is 0 when allowed.
bool ParseInt(const std::string& text, bool blankIsZero, int& out) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsSpace(text[first]))
        ++first;
    while (last > first && IsSpace(text[last - 1]))
        --last;
    // Blank text sets out to 0 in either case; blankIsZero decides just whether that counts as
    // success. AnalysisMusic allows it for a price but not for an order.
    if (first == last) {
        out = 0;
        return blankIsZero;
    }
    bool negative = false;
    if (text[first] == '+' || text[first] == '-') {
        negative = text[first] == '-';
        ++first;
    }
    if (first == last)
        return false;
    int64_t value = 0;
    for (size_t i = first; i < last; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
        // One more than the int maximum is let through here for the sake of "-2147483648", whose
        // digits are 2147483648; without a minus sign the range check below refuses it. Testing
        // after each digit also keeps value far from overflowing.
        if (value > static_cast<int64_t>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

// part must not be empty: an empty one is found at the same place every time and the loop would
// not end. "HOT01(Clone)" without "(Clone)" becomes "HOT01".
std::string RemoveAll(std::string text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::string IdLine(const std::vector<Music*>& list) {
    std::string line;
    for (const Music* music : list)
        line += music->id + ",";
    return line;
}

// Moves the first song with this id out of list; null when there is none.
Music* TakeById(std::vector<Music*>& list, const std::string& musicID) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Music* m) { return m->id == musicID; });
    if (it == list.end())
        return nullptr;
    Music* music = *it;
    list.erase(it);
    return music;
}

bool IsDebugMode() {
    return DBManager::setting() && DBManager::setting()->isDebug.value();
}

// For "HOT01" this is "HOT01/HOT01.mp3", relative to the cache's base path.
std::string CachePath(const std::string& musicID) {
    return musicID + "/" + musicID + ".mp3";
}

}  // namespace

// A clip has one of two origins: owned came from a cached file or a download and belongs to the
// cache entry, while shared is a reference counted by the asset store and must be given back.
Engine::AudioClip* MusicManager::CachedClip::get() const {
    return owned ? owned.get() : shared;
}

MusicManager::MusicManager() = default;

MusicManager::~MusicManager() {
    // Store references go back only while the store still holds them (not after a store reset).
    auto& store = Engine::AssetStore::Instance();
    for (auto& [id, clip] : _cacheMp3Dic)
        if (clip.shared && store.RefCount(clip.shared) > 0)
            store.Release(clip.shared);
    if (m_iconAtlas && store.RefCount(m_iconAtlas) > 0)
        store.Release(m_iconAtlas);
}

void MusicManager::OnCreate() {
    // Made first because Play's callback and Clear use the event without a null check.
    m_onChangeMusic = std::make_unique<ChangeMusicEvent>();
    Engine::AudioSource* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->setPlayOnAwake(false);
    _audioSource = source;

    PreLoadMusicIcon();
    // The region must be known before AnalysisMusic, which splits the songs by it. Imported songs
    // come after the catalogue, because they are appended to its lists and skipped when their id
    // is taken.
    CheckRegion();
    Engine::TextAsset* catalogue = Engine::Resources::Load<Engine::TextAsset>(kCatalogueAddress);
    if (!catalogue)
        throw DataLoadError(std::string("找不到配置表 ") + kCatalogueAddress);
    const std::string text = catalogue->text();
    // Read once; the text is not needed afterwards.
    Engine::Resources::UnloadAsset(catalogue);
    AnalysisMusic(text);
    LoadImportedMusic();
    RefreshMyMusic();

    if (SettingDB* setting = DBManager::setting()) {
        source->setVolume(setting->musicVolume.value());
        setting->musicVolume.onValueChange().AddListener(
            NimbusFramework::CallBack<float>(this, &MusicManager::OnMusicVolumeChanged));
        m_volumeSubscribed = true;
    }
}

void MusicManager::OnDestroy() {
    // The callback is built afresh from the same object and method, and must match the one added
    // in OnCreate. The settings may be gone by now, hence the second test.
    if (m_volumeSubscribed && DBManager::setting())
        DBManager::setting()->musicVolume.onValueChange().RemoveListener(
            NimbusFramework::CallBack<float>(this, &MusicManager::OnMusicVolumeChanged));
    m_volumeSubscribed = false;
}

void MusicManager::OnMusicVolumeChanged(float volume) {
    if (Engine::AudioSource* source = _audioSource.get())
        source->setVolume(volume);
}

// --- Start-up ---

void MusicManager::PreLoadMusicIcon() {
    if (m_iconAtlas)
        AssetService::Instance()->Release(m_iconAtlas);
    // The dictionary holds plain pointers to the atlas's sprites and must be emptied when the
    // atlas is released.
    m_cacheIconDic.clear();
    m_iconAtlas = AssetService::Instance()->LoadAsset<Engine::SpriteAtlas>(kIconAtlasAddress);
    if (!m_iconAtlas)
        return;  // the store has logged why; songs show the default cover
    for (Engine::Sprite* sprite : m_iconAtlas->GetSprites()) {
        const std::string name = RemoveAll(sprite->name(), "(Clone)");
        if (!m_cacheIconDic.emplace(name, sprite).second)
            Engine::Log::Error("歌曲封面重名:" + name + ",只保留第一个");
    }
}

// Leaves one of three outcomes for AnalysisMusic: None in debug mode, a tagged region, or GLOBAL.
// When several regions have a tag that loads, the one with the lowest enum value becomes region
// and each of them is put into _containRegion.
void MusicManager::CheckRegion() {
    _containRegion.clear();
    region = MusicRegion::GLOBAL;
    if (IsDebugMode()) {
        region = MusicRegion::None;
        Engine::Log::Info("调试模式,展示所有歌曲.");
        return;
    }
    AssetService* assets = AssetService::Instance();
    for (int value = kFirstTaggedRegion; value <= kLastTaggedRegion; ++value) {
        const auto tagged = static_cast<MusicRegion>(value);
        const std::string name = Music::RegionName(tagged);
        // Most regions have no tag in a build: look before loading, so absent ones log nothing.
        if (!Engine::AssetStore::Exists(name + "/Tag.txt"))
            continue;
        Engine::TextAsset* tag = assets->LoadAsset<Engine::TextAsset>(name + "/Tag.txt");
        if (!tag)
            continue;
        // Only its presence matters.
        assets->Release(tag);
        if (region == MusicRegion::GLOBAL) {
            region = tagged;
            Engine::Log::Info("加载标签成功,当前地区为:" + name);
        }
        _containRegion.insert(tagged);
    }
    // With _containRegion empty, AnalysisMusic puts every song into the global list, and
    // GetRandomLocalMusic has nothing to offer.
    if (_containRegion.empty()) {
        region = MusicRegion::GLOBAL;
        Engine::Log::Info("加载标签失败,默认设置当前地区为:GLOBAL");
    }
}

void MusicManager::AnalysisMusic(const std::string& text, const std::string& fileName) {
    // Everything is built aside and published at the end: a bad row leaves the catalogue as it was.
    JsonTableReader reader(fileName, text);
    std::vector<std::unique_ptr<Music>> songs;
    songs.reserve(reader.size());
    for (size_t row = 0; row < reader.size(); ++row) {
        const MusicTable table = MusicTable::Read(reader, row);
        if (!Music::IsSafeId(table.musicId))
            reader.Fail(row,
                        "成员 \"musicId\" 只能由字母、数字、\"_\" 和 \"-\" 组成: \"" + table.musicId + "\"");
        int order = 0;
        if (!ParseInt(table.orderNumber, false, order))
            reader.Fail(row, "成员 \"orderNumber\" 应为整数: \"" + table.orderNumber + "\"");
        int price = 0;
        if (!ParseInt(table.unlockCost, true, price))
            reader.Fail(row, "成员 \"unlockCost\" 应为整数或空白: \"" + table.unlockCost + "\"");
        auto music = std::make_unique<Music>(table, order, price);
        // Every song is free to play, whatever its row says.
        music->musicType = MusicType::Free;
        songs.push_back(std::move(music));
    }

    // _currentPlayingMusic may point to a song that is about to be destroyed, and Stop also turns
    // away the answer of a load still under way.
    if (_currentPlayingMusic)
        Stop();
    // This destroys the former songs, so the lists of pointers are cleared right after it.
    // Imported songs go too and come back with the next LoadImportedMusic.
    m_songs = std::move(songs);
    _allMusicList.clear();
    _localMusicList.clear();
    _globalMusicList.clear();
    _localTopRegionSortMusicList.clear();
    _localTopRegionOtherMusicList.clear();

    // Debug mode keeps the order of the file, treats every song as local and leaves without
    // sorting, new-user selection or levels, so level stays 0.
    if (region == MusicRegion::None) {
        for (const auto& music : m_songs) {
            _localMusicList.push_back(music.get());
            _allMusicList.push_back(music.get());
        }
        return;
    }

    for (const auto& music : m_songs) {
        if (_containRegion.count(music->musicRegion))
            _localMusicList.push_back(music.get());
        else
            _globalMusicList.push_back(music.get());
    }
    auto byRegionThenOrder = [](const Music* a, const Music* b) {
        if (a->musicRegion != b->musicRegion)
            return a->musicRegion < b->musicRegion;
        return a->order < b->order;
    };
    // Stable, so songs with equal region and order keep the order of the file.
    std::stable_sort(_localMusicList.begin(), _localMusicList.end(), byRegionThenOrder);
    std::stable_sort(_globalMusicList.begin(), _globalMusicList.end(), byRegionThenOrder);

    SelectNewUserMusic();

    // Local songs come first. The levels depend on the position in this joined list, so they are
    // set after it is complete.
    _allMusicList = _localMusicList;
    _allMusicList.insert(_allMusicList.end(), _globalMusicList.begin(), _globalMusicList.end());
    SetMusicDifficultyLevels();
}

// Puts a new user on a guide song. The first run picks one and stores it in newUserMusicID; as
// long as the user counts as new, later runs select that stored id again.
void MusicManager::SelectNewUserMusic() {
    UserInfoDB* user = DBManager::userInfo();
    if (!user || !user->isNewUser.value())
        return;
    if (user->newUserMusicID.value().empty()) {
        const bool hasOwnGuide =
            region == MusicRegion::ID || region == MusicRegion::BR || region == MusicRegion::MX;
        // Region BR gives "BR_Guide"; a region outside the three, such as US, gives "Guide".
        const std::string guide = hasOwnGuide ? Music::RegionName(region) + kGuideSuffix : kGlobalGuideId;
        setCurrentSelectMusicId(guide);
        KVItems property;
        property.Set("range_new_playSong", guide);
        SDKExtension::SetUserProperty(property);
        user->newUserMusicID.setValue(guide);
    }
    if (!user->newUserMusicID.value().empty())
        setCurrentSelectMusicId(user->newUserMusicID.value());
}

void MusicManager::SetMusicDifficultyLevels() {
    const int n = static_cast<int>(_allMusicList.size());
    // Single precision, truncated toward zero: ten songs split 3 / 3 / 4.
    const int easyEnd = static_cast<int>(static_cast<float>(n) * 0.3f);
    const int normalEnd = static_cast<int>(static_cast<float>(n) * 0.6f);
    // Truncation favours the higher levels in short lists: for two songs the ends are 0 and 1,
    // giving levels 1 and 2, and a single song gets 2.
    for (int i = 0; i < n; ++i)
        _allMusicList[static_cast<size_t>(i)]->level = i < easyEnd ? 0 : (i < normalEnd ? 1 : 2);
}

// --- Selection and look-ups ---

std::string MusicManager::currentSelectMusicId() {
    // Reading has a side effect: with no selection yet, the first song of the list is stored as
    // the selection. The result is empty when there are no songs either.
    auto& selected = DBManager::music()->currentSelectMusicID;
    if (selected.value().empty() && !_allMusicList.empty())
        selected.setValue(_allMusicList.front()->id);
    return selected.value();
}

void MusicManager::setCurrentSelectMusicId(const std::string& musicID) {
    DBManager::music()->currentSelectMusicID.setValue(musicID);
}

Music* MusicManager::GuideMusic(const std::string& musicID, MusicRegion guideRegion) {
    auto it = m_guideSongs.find(musicID);
    // A guide song is made on first request and kept, so repeated calls return the same pointer;
    // it is replaced if it was made for another region.
    if (it == m_guideSongs.end() || it->second->musicRegion != guideRegion) {
        auto guide = std::make_unique<Music>();
        guide->id = musicID;
        guide->musicName = musicID;
        guide->guide = true;
        guide->musicRegion = guideRegion;
        it = m_guideSongs.insert_or_assign(musicID, std::move(guide)).first;
    }
    return it->second.get();
}

Music* MusicManager::FindMusic(const std::string& musicID) {
    // Guide ids are tested first because these songs are not in _allMusicList. Just the current
    // region's guide is recognised: with region BR, "MX_Guide" goes on to the list.
    if (musicID == Music::RegionName(region) + kGuideSuffix)
        return GuideMusic(musicID, region);
    if (musicID == kGlobalGuideId)
        return GuideMusic(musicID, MusicRegion::GLOBAL);
    for (Music* music : _allMusicList)
        if (music->id == musicID)
            return music;
    return nullptr;
}

Music* MusicManager::GetMusicByID(const std::string& musicID) {
    if (Music* music = FindMusic(musicID))
        return music;

    // An unknown id does not fail: a random local song, or else the first song, takes its place
    // and is stored as the selection. Null comes back when there are no songs.
    Music* fallback = GetRandomLocalMusic();
    if (!fallback && !_allMusicList.empty())
        fallback = _allMusicList.front();
    Engine::Log::Error("无法查找到歌曲,歌曲ID为" + musicID);
    if (fallback)
        setCurrentSelectMusicId(fallback->id);
    return fallback;
}

Music* MusicManager::GetRandomLocalMusic() {
    if (_localMusicList.empty())
        return nullptr;
    // Range's upper end must be exclusive, as the size itself is no valid index.
    return _localMusicList[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(_localMusicList.size())))];
}

bool MusicManager::GetRandomLocalMusic(Music*& music) {
    music = GetRandomLocalMusic();
    return music != nullptr;
}

Music* MusicManager::GetRandomGlobalMusic() {
    if (_globalMusicList.empty())
        return nullptr;
    return _globalMusicList[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(_globalMusicList.size())))];
}

bool MusicManager::RandomGetUnlockMusic(Music*& music) {
    std::vector<Music*> candidates;
    // AnalysisMusic makes every song Free, so for catalogue songs the price and the missing
    // ownership decide. Imported songs keep price 0 and are not drawn.
    for (Music* song : _allMusicList)
        if (song->musicType != MusicType::Coin && song->price != 0 && !DBManager::music()->HasMusic(song->id))
            candidates.push_back(song);
    music =
        candidates.empty()
            ? nullptr
            : candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return music != nullptr;
}

// order is a position in _allMusicList, not Music::order.
Music* MusicManager::GetMusicByOrder(int order) {
    if (order < 0 || order >= static_cast<int>(_allMusicList.size()))
        return nullptr;
    return _allMusicList[static_cast<size_t>(order)];
}

int MusicManager::GetOrder(const std::string& musicID) const {
    for (size_t i = 0; i < _allMusicList.size(); ++i)
        if (_allMusicList[i]->id == musicID)
            return static_cast<int>(i);
    return -1;
}

Music* MusicManager::GetNextMusic(const std::string& musicID) {
    if (_allMusicList.empty())
        return nullptr;
    const int index = GetOrder(musicID.empty() ? currentSelectMusicId() : musicID);
    if (index < 0)
        return _allMusicList.front();
    // After the last song the first follows: with ten songs, index 9 gives 10 % 10 = 0.
    return _allMusicList[static_cast<size_t>(index + 1) % _allMusicList.size()];
}

std::vector<Music*> MusicManager::GetAllCollectMusic() {
    // A copy: a fallback look-up changes the selection, and callers may change the favourites meanwhile.
    const std::vector<std::string> ids = DBManager::music()->GetAllCollectMusic();
    std::vector<Music*> songs;
    songs.reserve(ids.size());
    for (const std::string& id : ids)
        if (Music* music = GetMusicByID(id))
            songs.push_back(music);
    return songs;
}

int MusicManager::GetSingleMusicPlayCount() const {
    return DBManager::music()->PlayNewTimes();
}

int MusicManager::GetFailTimes() const {
    return DBManager::music()->failTimes.value();
}

// Atlas covers win over imported ones with the same id. Null means that no cover is known, and the
// caller has to handle it.
Engine::Sprite* MusicManager::GetIcon(const std::string& musicID) const {
    auto it = m_cacheIconDic.find(musicID);
    if (it != m_cacheIconDic.end())
        return it->second;
    auto imported = m_importedIcons.find(musicID);
    return imported == m_importedIcons.end() ? nullptr : imported->second.get();
}

// --- Imported songs ---

int MusicManager::LoadImportedMusic() {
    ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(Engine::Paths::persistentDataPath()));
    std::string error;
    if (!library.Load(error)) {
        Engine::Log::Error(error);
        return 0;
    }
    if (library.entries().empty())
        return 0;
    Engine::AssetStore::AddRoot(library.root());
    int added = 0;
    for (const ImportedMusicLibrary::Entry& entry : library.entries()) {
        // Makes the method repeatable: after a finished scan it is called again and adds the songs
        // whose ids are new. A catalogue song with the same id is kept.
        if (GetOrder(entry.id) >= 0)
            continue;
        if (!library.IsComplete(entry.id)) {
            Engine::Log::Warning("导入的歌曲文件不完整,跳过:" + entry.id);
            continue;
        }
        auto music = std::make_unique<Music>();
        music->id = entry.id;
        music->order = static_cast<int>(m_songs.size());
        music->musicName = entry.name;
        music->singerName = entry.artist;
        music->icon = entry.id;
        music->rhythm = ImportedMusicLibrary::BeatMapAddress(entry.id);
        // Taken from the library and not from the position in the list; SetMusicDifficultyLevels
        // is not run again here.
        music->level = entry.level;
        music->musicType = MusicType::Free;
        // LoadMp3 builds its address from the region, here "GLOBAL/" followed by the id and
        // ".mp3".
        music->musicRegion = MusicRegion::GLOBAL;
        _allMusicList.push_back(music.get());
        if (region == MusicRegion::None)
            _localMusicList.push_back(music.get());
        else
            _globalMusicList.push_back(music.get());
        // The pointers in the lists stay valid: neither moving the unique_ptr nor growing the
        // vector moves the song.
        m_songs.push_back(std::move(music));

        std::ifstream in(library.CoverPath(entry.id), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        auto texture = std::make_unique<Engine::Texture2D>();
        if (texture->LoadImage(bytes))
            m_importedIcons[entry.id] = Engine::Sprite::Create(std::move(texture), entry.id);
        ++added;
    }
    if (added)
        Engine::Log::Info("已加载导入的歌曲:" + std::to_string(added) + " 首");
    return added;
}

bool MusicManager::RefreshMyMusic() {
    if (!m_myMusic)
        m_myMusic = std::make_unique<MyMusicScanner>(Engine::Paths::persistentDataPath());
    return m_myMusic->Start();
}

MyMusicScanner::Progress MusicManager::myMusicProgress() const {
    return m_myMusic ? m_myMusic->progress() : MyMusicScanner::Progress{};
}

void MusicManager::Update() {
    std::vector<MusicImporter::Outcome> outcomes;
    // Nothing happens until a scan hands over its outcomes. The failure count covers the last
    // finished scan alone, as it starts from 0 each time.
    if (!m_myMusic || !m_myMusic->TakeFinished(outcomes))
        return;
    m_myMusicFailures = 0;
    for (const MusicImporter::Outcome& outcome : outcomes)
        if (outcome.status == MusicImporter::Status::Failed) {
            ++m_myMusicFailures;
            Engine::Log::Warning("导入失败 " + outcome.file + ": " + outcome.reason);
        }
    LoadImportedMusic();
}

// Makes the next LoadMp3 of this song read it anew. The id may stay behind in m_clipUse, where
// TrimClips drops entries without a clip.
void MusicManager::ForgetClip(const std::string& musicID) {
    auto it = _cacheMp3Dic.find(musicID);
    if (it == _cacheMp3Dic.end())
        return;
    auto& store = Engine::AssetStore::Instance();
    if (it->second.shared && store.RefCount(it->second.shared) > 0)
        store.Release(it->second.shared);
    _cacheMp3Dic.erase(it);
}

// --- Order ---

void MusicManager::CloudSordMusic(const std::string& sortList) {
    if (sortList.empty())
        return;
    Engine::Log::Info("sortList==========" + sortList);
    // Working lists of this call only: kept from an earlier call they would put its songs in twice.
    _localTopRegionSortMusicList.clear();
    _localTopRegionOtherMusicList.clear();

    size_t start = 0;
    // The test allows start to equal the size so that the piece after the last bar is read too:
    // "A|B" gives A and B. An empty piece matches no catalogue song.
    while (start <= sortList.size()) {
        size_t bar = sortList.find('|', start);
        if (bar == std::string::npos)
            bar = sortList.size();
        const std::string id = sortList.substr(start, bar - start);
        start = bar + 1;
        // A song found is taken out of _allMusicList, so an id named twice is used once and its
        // song is not listed double.
        Music* music = TakeById(_allMusicList, id);
        if (!music)
            continue;
        _localTopRegionSortMusicList.push_back(music);
        if (firebaseRegion == MusicRegion::None)
            firebaseRegion = music->musicRegion;
    }

    if (_containRegion.count(firebaseRegion)) {
        for (Music* music : _localMusicList) {
            if (music->musicRegion != firebaseRegion)
                continue;
            // Songs already taken by the sort list are no longer in _allMusicList and are passed
            // over here.
            auto it = std::find(_allMusicList.begin(), _allMusicList.end(), music);
            if (it == _allMusicList.end())
                continue;
            _allMusicList.erase(it);
            _localTopRegionOtherMusicList.push_back(music);
        }
    }

    // Two insertions at the front, so the named songs end up before the rest of their region. With
    // A, B, C in a tagged region that is also firebaseRegion, D outside it and the list "C", the
    // order becomes C, A, B, D. Levels are not recomputed.
    _allMusicList.insert(_allMusicList.begin(), _localTopRegionOtherMusicList.begin(),
                         _localTopRegionOtherMusicList.end());
    _allMusicList.insert(_allMusicList.begin(), _localTopRegionSortMusicList.begin(),
                         _localTopRegionSortMusicList.end());

    Engine::Log::Info("_localTopRegionSortMusicList==========\n" + IdLine(_localTopRegionSortMusicList));
    Engine::Log::Info("_localTopRegionOtherMusicList==========\n" + IdLine(_localTopRegionOtherMusicList));
    Engine::Log::Info("_allMusicList==========\n" + IdLine(_allMusicList));
}

// --- Preview ---

Engine::AudioSource* MusicManager::audioSource() const {
    return _audioSource.get();
}

void MusicManager::Play(const std::string& musicID, std::function<void()> completed,
                        std::function<void()> failed) {
    // Neither callback runs for a call turned away here, be it for the same song or during a load.
    if ((_currentPlayingMusic && _currentPlayingMusic->id == musicID) || _isLoading)
        return;
    _isLoading = true;
    _currentPlayingMusic = GetMusicByID(musicID);
    // Each request has a number, and Stop raises the counter, so an answer that arrives after Stop
    // no longer matches and is ignored.
    const int request = ++m_previewRequest;
    Engine::Ref<MusicManager> self(this);
    // The song just chosen: an unknown id must not draw a second, different fallback song.
    LoadMp3(
        _currentPlayingMusic ? _currentPlayingMusic->id : musicID,
        [self, request, musicID, completed = std::move(completed)](Engine::AudioClip* clip) {
            MusicManager* m = self.get();
            if (!m || m->m_previewRequest != request)
                return;  // stopped meanwhile
            if (Engine::AudioSource* source = m->_audioSource.get()) {
                source->setClip(clip);
                source->setLoop(true);
                source->Play();
            }
            // _isLoading is still set while completed and the listeners run, so a Play from inside
            // them returns at once unless Stop came first.
            if (completed)
                completed();
            m->m_onChangeMusic->Invoke(musicID);
            m->_isLoading = false;
        },
        [self, request, musicID, failed = std::move(failed)] {
            MusicManager* m = self.get();
            if (!m || m->m_previewRequest != request)
                return;
            if (netErrorViewOpener)
                netErrorViewOpener(1);
            else
                Engine::Log::Error("网络错误界面未接入,试听失败:" + musicID);
            // The failed song stays current: asking for it again does nothing until another song plays.
            m->_isLoading = false;
            if (failed)
                failed();
        },
        {}, true);
}

void MusicManager::Stop() {
    // Turns away the answer of a load under way. The load itself is not cancelled, and a clip that
    // arrives is still cached.
    ++m_previewRequest;
    _isLoading = false;
    _currentPlayingMusic = nullptr;
    if (Engine::AudioSource* source = _audioSource.get(); source && source->clip())
        source->Stop();
}

bool MusicManager::isPlaying() const {
    Engine::AudioSource* source = _audioSource.get();
    return source && source->isPlaying();
}

// --- Loading ---

Engine::AudioClip* MusicManager::CacheClip(const std::string& musicID, CachedClip clip) {
    // Returns the clip that is kept, which need not be the one passed in: when two loads of one
    // song overlap, the first to arrive stays. A later owned copy is freed with the parameter.
    auto it = _cacheMp3Dic.find(musicID);
    if (it == _cacheMp3Dic.end()) {
        it = _cacheMp3Dic.emplace(musicID, std::move(clip)).first;
    } else if (clip.shared) {
        // One clip per song: the later copy goes (a store reference is given back).
        AssetService::Instance()->Release(clip.shared);
    }
    Engine::AudioClip* kept = it->second.get();
    // Must come before TrimClips, which spares the last id in m_clipUse.
    TouchClip(musicID);
    TrimClips();
    return kept;
}

void MusicManager::TouchClip(const std::string& musicID) {
    // Removing the id first keeps it unique; the front is the least recently used, the back the
    // newest.
    m_clipUse.erase(std::remove(m_clipUse.begin(), m_clipUse.end(), musicID), m_clipUse.end());
    m_clipUse.push_back(musicID);
}

void MusicManager::TrimClips() {
    // The newest clip is the one just asked for: it is never the one to go.
    for (size_t i = 0; _cacheMp3Dic.size() > kMaxCachedClips && i + 1 < m_clipUse.size();) {
        // Goes from the oldest clip on. With a limit of two, the use order A, B, C and A held by
        // the audio device, A is stepped over, B is freed and C stays.
        auto it = _cacheMp3Dic.find(m_clipUse[i]);
        if (it == _cacheMp3Dic.end()) {
            m_clipUse.erase(m_clipUse.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Held clips stay, so the cache can be over its limit for a while.
        if (Engine::AudioDevice::IsClipHeld(it->second.get())) {
            ++i;
            continue;
        }
        FreeClip(it->second);
        _cacheMp3Dic.erase(it);
        m_clipUse.erase(m_clipUse.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MusicManager::FreeClip(CachedClip& clip) {
    // Store references go back only while the store still holds them (not after a store reset).
    auto& store = Engine::AssetStore::Instance();
    if (clip.shared && store.RefCount(clip.shared) > 0)
        store.Release(clip.shared);
    clip.shared = nullptr;
    clip.owned.reset();
}

void MusicManager::LoadMp3(const std::string& musicID, ClipAction succ, std::function<void()> fail,
                           std::function<void(float)> loadAction, bool isCache) {
    // A cached clip is delivered at once, so succ can run before LoadMp3 returns.
    if (auto it = _cacheMp3Dic.find(musicID); it != _cacheMp3Dic.end()) {
        TouchClip(musicID);
        if (succ)
            succ(it->second.get());
        return;
    }
    Music* music = GetMusicByID(musicID);
    if (!music) {
        Engine::Log::Error("歌曲列表为空,无法加载歌曲:" + musicID);
        if (fail)
            fail();
        return;
    }
    // GetMusicByID may have chosen another song, which can be in the cache under its own id.
    if (music->id != musicID) {
        if (auto it = _cacheMp3Dic.find(music->id); it != _cacheMp3Dic.end()) {
            TouchClip(music->id);
            if (succ)
                succ(it->second.get());
            return;
        }
    }

    // Copied because the callbacks run later, when the Music object may have been replaced by a
    // new analysis.
    const std::string songId = music->id;
    const std::string url = music->mp3;
    const std::string address = Music::RegionName(music->musicRegion) + "/" + songId + ".mp3";
    Engine::Ref<MusicManager> self(this);
    // Both callbacks below need succ, since a failed asset load goes on to the disk cache and the
    // download.
    auto shared = std::make_shared<ClipAction>(std::move(succ));
    auto failShared = std::make_shared<std::function<void()>>(std::move(fail));
    AssetService::Instance()->LoadAssetAsync<Engine::AudioClip>(
        address,
        [self, songId, shared](Engine::AudioClip* clip) {
            MusicManager* m = self.get();
            if (!m) {
                // Without the manager no cache entry takes over this store reference, so it is
                // given back here.
                Engine::AssetStore::Instance().Release(clip);
                return;
            }
            CachedClip cached;
            cached.shared = clip;
            Engine::AudioClip* kept = m->CacheClip(songId, std::move(cached));
            if (*shared)
                (*shared)(kept);
        },
        [self, songId, url, shared, failShared, loadAction = std::move(loadAction), isCache] {
            MusicManager* m = self.get();
            if (!m)
                return;
            m->LoadFromCacheOrDownload(songId, url, *shared, *failShared, loadAction, isCache);
        });
}

void MusicManager::LoadFromCacheOrDownload(const std::string& songId, const std::string& url, ClipAction succ,
                                           std::function<void()> fail, std::function<void(float)> loadAction,
                                           bool isCache) {
    if (!Music::IsSafeId(songId)) {
        // Catalogue ids are checked when the catalogue loads; this guards every other way in.
        Engine::Log::Error("歌曲ID不能用作缓存文件名:" + songId);
        if (fail)
            fail();
        return;
    }
    const std::string relative = CachePath(songId);
    Engine::Ref<MusicManager> self(this);
    // Takes ownership of a clip read from disk or downloaded. If the manager is gone, the clip is
    // freed and succ does not run.
    auto keep = [self, songId, succ](std::unique_ptr<Engine::AudioClip> clip) {
        MusicManager* m = self.get();
        if (!m)
            return;
        CachedClip cached;
        cached.owned = std::move(clip);
        Engine::AudioClip* kept = m->CacheClip(songId, std::move(cached));
        if (succ)
            succ(kept);
    };

    // A file kept by an earlier download is used before the network. loadAction is not passed on
    // here; progress is reported for downloads alone.
    if (CacheService::HasFile(relative)) {
        NetService::Instance()->LoadMp3(
            "file://" + CacheService::basePath() + relative,
            [keep](std::unique_ptr<Engine::AudioClip> clip, const NetService::Bytes&) {
                keep(std::move(clip));
            },
            fail);
        return;
    }
    if (url.empty()) {
        Engine::Log::Error("歌曲没有可用的音频:" + songId);
        if (fail)
            fail();
        return;
    }
    NetService::Instance()->LoadMp3(
        url,
        [keep, songId, relative, isCache](std::unique_ptr<Engine::AudioClip> clip,
                                          const NetService::Bytes& body) {
            // Only a download that decoded as audio is kept; the cache renames complete files into place.
            if (isCache) {
                // relative lies in a directory named after the song, which must exist before the
                // file is written.
                CacheService::CreateDirectory(songId);
                CacheService::WriteFile(relative, body);
            }
            keep(std::move(clip));
        },
        fail, std::move(loadAction));
}

void MusicManager::LoadRhythmJson(const std::string& musicID, RhythmAction succ,
                                  std::function<void(const std::string& error)> fail) {
    // An unknown id loads the beat map of the replacement song and changes the selection; with no
    // songs at all the id itself is used.
    Music* music = GetMusicByID(musicID);
    const std::string address = "MusicJson/" + (music ? music->id : musicID) + ".json";
    auto shared = std::make_shared<std::function<void(const std::string&)>>(std::move(fail));
    auto report = [shared](const std::string& error) {
        Engine::Log::Error(error);
        if (*shared)
            (*shared)(error);
    };
    // Unlike in LoadMp3, the callbacks do not use the manager, so they can deliver their result
    // even when it is gone.
    AssetService::Instance()->LoadAssetAsync<Engine::TextAsset>(
        address,
        [address, succ = std::move(succ), report](Engine::TextAsset* asset) {
            std::vector<RhythmPoint> points;
            std::string error;
            // Must come before the release, because it reads the asset's text.
            const bool ok = RhythmPointTable::Parse(asset->text(), address, points, error);
            // The beats are all that is needed from the file.
            AssetService::Instance()->Release(asset);
            if (!ok) {
                report(error);
                return;
            }
            if (succ)
                succ(std::move(points));
        },
        [address, report] { report("找不到节奏文件 " + address); });
}

// --- Clean-up ---

void MusicManager::Clear() {
    // A source playing one of these clips stops when the clip goes.
    auto& store = Engine::AssetStore::Instance();
    for (auto& [id, clip] : _cacheMp3Dic)
        FreeClip(clip);
    _cacheMp3Dic.clear();
    m_clipUse.clear();
    m_cacheIconDic.clear();
    if (m_iconAtlas && store.RefCount(m_iconAtlas) > 0)
        store.Release(m_iconAtlas);
    // Null keeps PreLoadMusicIcon and the destructor from releasing the atlas a second time.
    m_iconAtlas = nullptr;
    // The songs, their lists and the imported covers stay. Atlas covers come back when
    // PreLoadMusicIcon runs again.
    m_onChangeMusic->RemoveAllListeners();
}

}  // namespace TempoDrive
