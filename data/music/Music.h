#pragma once

#include <string>

#include "data/music/MusicRegion.h"
#include "data/music/MusicType.h"

namespace TempoDrive {

struct MusicPlayInfo;
struct MusicTable;

// One song of the catalogue, or a guide (tutorial) song made from its id alone.
class Music {
public:
    Music() = default;
    // A catalogue song; order and price are the row's parsed "orderNumber" and "unlockCost". The type
    // comes from the row; the catalogue then makes the song Free.
    Music(const MusicTable& row, int order, int price);

    std::string id;  // unique, case-sensitive ("HOT01"); only letters, digits, '_' and '-' (IsSafeId)
    int order = 0;   // position within its region
    std::string musicName;
    std::string singerName;
    std::string icon;    // cover file name; covers are looked up by id (MusicManager::GetIcon)
    std::string mp3;     // download address, empty for packaged songs
    std::string rhythm;  // beat-map reference; beat maps are looked up by id (MusicManager::LoadRhythmJson)
    int level = 0;       // difficulty 0, 1 or 2, by position in the song list
    int price = 0;       // coins
    MusicType musicType = MusicType::Free;
    MusicRegion musicRegion = MusicRegion::None;
    bool guide = false;  // a tutorial song: its name is its id

    // What the interface calls the song: its name, or for a tutorial song the localized label
    // "song.tutorial" (never the bare id).
    std::string displayName() const;

    // The player's record of this song (created in memory when missing). Needs DBManager::Init.
    MusicPlayInfo& playInfo() const;

    // Every field, one per line between braces, for logs.
    std::string ToString() const;

    // The region of a tag by exact comparison; GLOBAL for "英语", an unknown tag or an empty one.
    static MusicRegion GetMusicRegion(const std::string& tag);
    // The tag of a region; "英语" for None, GLOBAL and any value outside US..PL.
    static std::string GetMusicRegionStr(MusicRegion region);
    // "coin" with a price is Coin, "coin" without one Free, "video" Video, anything else Free.
    static MusicType GetMusicType(const std::string& unlockType, int price);
    // The region's member name as used in asset addresses ("GLOBAL", "BR"); "" outside the enumeration.
    static std::string RegionName(MusicRegion region);

    // Whether an id may become part of a file path in the song cache: one or more ASCII letters, digits,
    // '_' or '-'. Catalogue rows with any other id are refused when the catalogue loads.
    static bool IsSafeId(const std::string& id);
};

}  // namespace TempoDrive
