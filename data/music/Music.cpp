/*
 * Builds songs from catalogue rows and converts between the texts of those rows and the song
 * enumerations. The constructor passes the row's unlock type and language tag through GetMusicType
 * and GetMusicRegion, which map unknown texts to a default instead of failing. One tag table
 * serves both directions of the region mapping. The player's progress is not stored in a song:
 * playInfo fetches it from DBManager by id.
 */
#include "data/music/Music.h"

#include <array>

#include "data/localization/LocalizationManager.h"
#include "data/music/MusicTable.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"

namespace TempoDrive {

std::string Music::displayName() const {
    if (!guide)
        return musicName;
    std::string text;
    if (const LocalizationManager* texts = LocalizationManager::Instance();
        texts && texts->TryGetLabel("song.tutorial", text))
        return text;
    // Used when the labels have no entry for it; TryGetLabel logs nothing, so this fallback is
    // silent.
    return "First Drive";
}

namespace {

struct RegionTag {
    MusicRegion region;
    const char* tag;
};

// "英语" is GLOBAL's tag and is not listed: it falls to the default like every unknown tag.
constexpr std::array<RegionTag, 26> kRegionTags{{
    {MusicRegion::US, "美国语"},     {MusicRegion::VN, "越南语"},   {MusicRegion::ID, "印尼语"},
    {MusicRegion::BR, "巴西语"},     {MusicRegion::PH, "菲律宾语"}, {MusicRegion::TH, "泰语"},
    {MusicRegion::IN, "印度语"},     {MusicRegion::MX, "墨西哥语"}, {MusicRegion::FR, "法语"},
    {MusicRegion::MY, "马来语"},     {MusicRegion::KR, "韩语"},     {MusicRegion::JP, "日语"},
    {MusicRegion::GB, "英国语"},     {MusicRegion::TR, "土耳其语"}, {MusicRegion::ES, "西班牙语"},
    {MusicRegion::AU, "澳大利亚语"}, {MusicRegion::CA, "加拿大语"}, {MusicRegion::IT, "意大利语"},
    {MusicRegion::NL, "荷兰语"},     {MusicRegion::DE, "德语"},     {MusicRegion::RO, "罗马尼亚语"},
    {MusicRegion::RU, "俄语"},       {MusicRegion::KZ, "哈萨克语"}, {MusicRegion::AR, "阿拉伯语"},
    {MusicRegion::ZA, "南非语"},     {MusicRegion::PL, "波兰语"},
}};

constexpr const char* kGlobalTag = "英语";

// A value without a member name is printed as its number.
std::string TypeText(MusicType type) {
    const char* name = EnumMemberName(type);
    return name ? name : std::to_string(static_cast<int>(type));
}

}  // namespace

// level and guide keep their defaults; MusicManager sets the level later from the song's place in
// the list. In the initialisers price and order mean the parameters, so the order of the members
// does not matter.
Music::Music(const MusicTable& row, int order, int price)
    : id(row.musicId),
      order(order),
      musicName(row.musicName),
      singerName(row.singerName),
      icon(row.coverFile),
      mp3(row.musicFile),
      rhythm(row.json_brc),
      price(price),
      musicType(GetMusicType(row.unlockType, price)),
      musicRegion(GetMusicRegion(row.ex_language)) {}

MusicPlayInfo& Music::playInfo() const {
    MusicPlayInfo* info = nullptr;
    DBManager::music()->TryGetMusicPlayInfo(id, info);
    // info must have been filled by the call, also for a song without a record yet, because it is
    // dereferenced unchecked.
    return *info;
}

std::string Music::ToString() const {
    std::string region = RegionName(musicRegion);
    if (region.empty())
        region = std::to_string(static_cast<int>(musicRegion));
    return "{\n"
           "id: " +
           id +
           "\n"
           "order: " +
           std::to_string(order) +
           "\n"
           "musicName: " +
           musicName +
           "\n"
           "singerName: " +
           singerName +
           "\n"
           "icon: " +
           icon +
           "\n"
           "mp3: " +
           mp3 +
           "\n"
           "rhythm: " +
           rhythm +
           "\n"
           "level: " +
           std::to_string(level) +
           "\n"
           "price: " +
           std::to_string(price) +
           "\n"
           "musicType: " +
           TypeText(musicType) +
           "\n"
           "musicRegion: " +
           region +
           "\n"
           "}";
}

MusicRegion Music::GetMusicRegion(const std::string& tag) {
    for (const auto& entry : kRegionTags)
        if (tag == entry.tag)
            return entry.region;
    return MusicRegion::GLOBAL;
}

std::string Music::GetMusicRegionStr(MusicRegion region) {
    for (const auto& entry : kRegionTags)
        if (entry.region == region)
            return entry.tag;
    return kGlobalTag;
}

MusicType Music::GetMusicType(const std::string& unlockType, int price) {
    // The match is exact, so "Coin" falls through to Free. The price counts for "coin" alone:
    // "video" with price 200 is still Video.
    if (unlockType == "coin")
        return price != 0 ? MusicType::Coin : MusicType::Free;
    if (unlockType == "video")
        return MusicType::Video;
    return MusicType::Free;
}

std::string Music::RegionName(MusicRegion region) {
    const char* name = EnumMemberName(region);
    return name ? name : std::string();
}

// '.' and '/' are not in the accepted set, so an id such as "../a" fails at its first character
// and an accepted id stays a single path component.
bool Music::IsSafeId(const std::string& id) {
    if (id.empty())
        return false;
    for (const char c : id) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-';
        if (!safe)
            return false;
    }
    return true;
}

}  // namespace TempoDrive
