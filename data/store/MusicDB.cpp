/*
 * Answers which songs are owned or marked and keeps their play records, by linear search through
 * saved lists. A change edits the list in place through value() and then calls Save, without which
 * it would stay in memory only. Looking up a play record creates a missing one, so even reading a
 * count can lengthen the list. The totals are computed from the records on demand rather than
 * stored.
 */
#include "data/store/MusicDB.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/music/MusicType.h"
#include "engine/core/Log.h"
#include "framework/save/SaveKitJson.h"

// The lists' bindable values and the save kit's record functions they call, emitted here for every caller.
template class NimbusFramework::BindClass<std::vector<std::string>>;
template class NimbusFramework::BindClass<std::deque<TempoDrive::MusicPlayInfo>>;
template void NimbusFramework::SaveKit::SetObj(const std::string&, const std::vector<std::string>&);
template std::vector<std::string> NimbusFramework::SaveKit::GetObj(const std::string&,
                                                                   const std::vector<std::string>&);
template void NimbusFramework::SaveKit::SetObj(const std::string&,
                                               const std::deque<TempoDrive::MusicPlayInfo>&);
template std::deque<TempoDrive::MusicPlayInfo> NimbusFramework::SaveKit::GetObj(
    const std::string&, const std::deque<TempoDrive::MusicPlayInfo>&);

namespace TempoDrive {

namespace {
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The catalogue's song of this id, after its not-found fall-back (which selects a random local song).
bool IsFreeInCatalogue(const std::string& musicID) {
    const Music* music = MusicManager::Instance()->GetMusicByID(musicID);
    return music && music->musicType == MusicType::Free;
}
}  // namespace

bool MusicDB::HasMusic(const std::string& musicID) const {
    // The catalogue is asked first, even for an unlocked id; the unlock list decides only when the
    // song found there is not free.
    return IsFreeInCatalogue(musicID) || Contains(unlockMusicList.value(), musicID);
}

void MusicDB::UnlockMusic(const std::string& musicID) {
    // Leaves out free songs as well as ids already listed, so this method adds neither duplicates
    // nor songs that need no unlocking.
    if (HasMusic(musicID))
        return;
    unlockMusicList.value().push_back(musicID);
    unlockMusicList.Save();
    Engine::Log::Info("解锁歌曲:" + musicID);
}

bool MusicDB::HasCollectMusic(const std::string& musicID) const {
    return Contains(collectMusicList.value(), musicID);
}

void MusicDB::CollectMusic(const std::string& musicID) {
    if (HasCollectMusic(musicID))
        return;
    collectMusicList.value().push_back(musicID);
    collectMusicList.Save();
    Engine::Log::Info("收藏歌曲:" + musicID);
}

void MusicDB::CancelCollectMusic(const std::string& musicID) {
    auto& list = collectMusicList.value();
    // Removes the first match only, which is enough because CollectMusic refuses duplicates; the
    // rest keep their order.
    auto it = std::find(list.begin(), list.end(), musicID);
    if (it == list.end())
        return;
    list.erase(it);
    collectMusicList.Save();
    Engine::Log::Info("取消收藏歌曲:" + musicID);
}

bool MusicDB::TryGetMusicPlayInfo(const std::string& musicID, MusicPlayInfo*& info) {
    auto& records = allMusicPlayInfo.value();
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const MusicPlayInfo& record) { return record.musicID == musicID; });
    if (it == records.end()) {
        // Appending to a deque leaves references to the existing records valid, so a caller may
        // hold one record while another is created. With a vector, growth could leave that
        // reference dangling.
        records.emplace_back(musicID);
        info = &records.back();
    } else {
        info = &*it;
    }
    return true;
}

MusicPlayInfo& MusicDB::GetMusicPlayInfo(const std::string& musicID) {
    MusicPlayInfo* info = nullptr;
    TryGetMusicPlayInfo(musicID, info);
    // The pointer is set on both paths of TryGetMusicPlayInfo, so it is not null here.
    return *info;
}

int MusicDB::GetMusicPlayCount(const std::string& musicID) {
    return GetMusicPlayInfo(musicID).playCount;
}

void MusicDB::AddMusicPlayCount(const std::string& musicID) {
    int& count = GetMusicPlayInfo(musicID).playCount;
    if (count < INT_MAX)  // a counter stops at the top instead of wrapping to negative
        ++count;
    // Runs even when the counter is at its top, and writes the whole list, including records that
    // earlier lookups created in memory.
    allMusicPlayInfo.Save();
}

int MusicDB::GetMusicRecord(const std::string& musicID) {
    return GetMusicPlayInfo(musicID).record;
}

void MusicDB::SetMusicRecord(const std::string& musicID, int musicScore) {
    MusicPlayInfo& info = GetMusicPlayInfo(musicID);
    // A new record starts at 0, so a first score of 0 is not stored. After 1200, another 1200
    // changes nothing and 1201 replaces it.
    if (musicScore <= info.record)
        return;
    info.record = musicScore;
    allMusicPlayInfo.Save();
}

bool MusicDB::IsNewMusic(const std::string& musicID) {
    // A song without a record counts as new, and asking creates its record with a count of 0.
    return GetMusicPlayCount(musicID) == 0;
}

int MusicDB::CumulativePlayTimes() const {
    // Summed in 64 bits because single counts may reach INT_MAX: two such records give 4294967294,
    // which is returned as 2147483647 instead of overflowing.
    int64_t total = 0;
    for (const MusicPlayInfo& record : allMusicPlayInfo.value())
        total += record.playCount;
    return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

int MusicDB::PlayNewTimes() const {
    // The list's size would be too high, since a mere lookup leaves a record with a count of 0.
    return static_cast<int>(std::count_if(allMusicPlayInfo.value().begin(), allMusicPlayInfo.value().end(),
                                          [](const MusicPlayInfo& record) { return record.playCount != 0; }));
}

}  // namespace TempoDrive
