#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/store/MusicPlayInfo.h"
#include "framework/bind/BindClass.h"
#include "framework/bind/BindValue.h"

namespace TempoDrive {

// Which songs the player owns and marked, one play record per song looked up, and the race totals of the
// song mode. Lists are saved by an explicit Save() of their bindable value after a change.
class MusicDB {
public:
    template <class T>
    using Bind = NimbusFramework::BindValue<T>;
    template <class T>
    using BindList = NimbusFramework::BindClass<T>;

    MusicDB() = default;
    MusicDB(const MusicDB&) = delete;
    MusicDB& operator=(const MusicDB&) = delete;

    BindList<std::vector<std::string>> unlockMusicList{"unlockMusicList", {}};    // in unlock order
    BindList<std::vector<std::string>> collectMusicList{"collectMusicList", {}};  // in marking order
    // Records are only appended, never removed, and a deque keeps references to them valid, so a record
    // returned by GetMusicPlayInfo may be changed in place and then saved with allMusicPlayInfo.Save().
    BindList<std::deque<MusicPlayInfo>> allMusicPlayInfo{"allMusicPlayInfo", {}};
    Bind<std::string> currentSelectMusicID{"currentSelectMusicID", "HOT01"};
    Bind<int> failTimes{"failTimes", 0};  // lost races of the song mode
    Bind<int> succTimes{"succTimes", 0};  // won races of the song mode

    // Whether the catalogue's song of that id is free, or the id was unlocked (exact comparison).
    bool HasMusic(const std::string& musicID) const;
    void UnlockMusic(const std::string& musicID);
    bool HasCollectMusic(const std::string& musicID) const;
    void CollectMusic(const std::string& musicID);
    void CancelCollectMusic(const std::string& musicID);
    // The live list, not a copy.
    std::vector<std::string>& GetAllCollectMusic() { return collectMusicList.value(); }

    // The first record of the song; one is created (in memory only, unsaved) when there is none, so it
    // always answers true.
    bool TryGetMusicPlayInfo(const std::string& musicID, MusicPlayInfo*& info);
    MusicPlayInfo& GetMusicPlayInfo(const std::string& musicID);
    int GetMusicPlayCount(const std::string& musicID);
    // Raises the record's playCount and saves the records.
    void AddMusicPlayCount(const std::string& musicID);
    int GetMusicRecord(const std::string& musicID);
    // Stores the score when it beats the record, and saves; an equal or lower score changes nothing.
    void SetMusicRecord(const std::string& musicID, int musicScore);
    bool IsNewMusic(const std::string& musicID);

    // Races over all songs, and songs played at least once.
    int CumulativePlayTimes() const;
    int PlayNewTimes() const;
};

}  // namespace TempoDrive

// Instantiated once in MusicDB.cpp, where the records' JSON forms are visible.
extern template class NimbusFramework::BindClass<std::vector<std::string>>;
extern template class NimbusFramework::BindClass<std::deque<TempoDrive::MusicPlayInfo>>;
