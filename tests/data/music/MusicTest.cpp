/*
 * Checks the lookups between region tags, region names and enum values, the choice of unlock type,
 * and the filter on song ids. Each test walks a table of inputs with expected results and calls
 * static Music methods, so no order of calls matters. Both region directions run off one table,
 * and later loops cover values outside it, which must fall back rather than fail.
 */
#include "data/music/Music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TempoDrive::Music;
using TempoDrive::MusicRegion;
using TempoDrive::MusicType;

namespace {

TEST(MusicTest, EveryRegionTagMapsBothWays) {
    const std::vector<std::pair<MusicRegion, std::string>> tags = {
        {MusicRegion::US, "美国语"},     {MusicRegion::VN, "越南语"},   {MusicRegion::ID, "印尼语"},
        {MusicRegion::BR, "巴西语"},     {MusicRegion::PH, "菲律宾语"}, {MusicRegion::TH, "泰语"},
        {MusicRegion::IN, "印度语"},     {MusicRegion::MX, "墨西哥语"}, {MusicRegion::FR, "法语"},
        {MusicRegion::MY, "马来语"},     {MusicRegion::KR, "韩语"},     {MusicRegion::JP, "日语"},
        {MusicRegion::GB, "英国语"},     {MusicRegion::TR, "土耳其语"}, {MusicRegion::ES, "西班牙语"},
        {MusicRegion::AU, "澳大利亚语"}, {MusicRegion::CA, "加拿大语"}, {MusicRegion::IT, "意大利语"},
        {MusicRegion::NL, "荷兰语"},     {MusicRegion::DE, "德语"},     {MusicRegion::RO, "罗马尼亚语"},
        {MusicRegion::RU, "俄语"},       {MusicRegion::KZ, "哈萨克语"}, {MusicRegion::AR, "阿拉伯语"},
        {MusicRegion::ZA, "南非语"},     {MusicRegion::PL, "波兰语"},
    };
    // A vector keeps repeated rows, so this count notices a row added or dropped by mistake, not a
    // region listed twice.
    ASSERT_EQ(tags.size(), 26u);
    for (const auto& [region, tag] : tags) {
        EXPECT_EQ(Music::GetMusicRegion(tag), region) << tag;
        EXPECT_EQ(Music::GetMusicRegionStr(region), tag);
    }
    // Matching is exact: the trailing space in "美国语 " is enough to miss US and land on GLOBAL.
    for (const std::string tag : {"英语", "", "美国语 ", "Klingon"})
        EXPECT_EQ(Music::GetMusicRegion(tag), MusicRegion::GLOBAL) << tag;
    // None shares GLOBAL's tag, so it does not survive a round trip: None gives 英语, which reads
    // back as GLOBAL.
    for (const MusicRegion region : {MusicRegion::None, MusicRegion::GLOBAL, static_cast<MusicRegion>(28)})
        EXPECT_EQ(Music::GetMusicRegionStr(region), "英语");

    EXPECT_EQ(Music::RegionName(MusicRegion::GLOBAL), "GLOBAL");
    EXPECT_EQ(Music::RegionName(MusicRegion::PL), "PL");
    EXPECT_EQ(Music::RegionName(static_cast<MusicRegion>(28)), "");
}

TEST(MusicTest, UnlockTypesAndSafeIds) {
    struct TypeCase {
        std::string tag;
        int price;
        MusicType type;
    };
    // The price matters for "coin": 300 gives Coin, but 0 gives Free. Video keeps its type at
    // price 0 or 1, and "Coin" with a capital falls to Free.
    for (const auto& c : std::vector<TypeCase>{{"coin", 300, MusicType::Coin},
                                               {"coin", 0, MusicType::Free},
                                               {"video", 0, MusicType::Video},
                                               {"video", 1, MusicType::Video},
                                               {"Coin", 300, MusicType::Free},
                                               {"free", 0, MusicType::Free},
                                               {"", 5, MusicType::Free}})
        EXPECT_EQ(Music::GetMusicType(c.tag, c.price), c.type) << c.tag << " " << c.price;

    for (const std::string id : {"HOT01", "BR_Guide", "a-b_9"})
        EXPECT_TRUE(Music::IsSafeId(id)) << id;
    // The explicit length 3 keeps the zero byte inside the id; built from the bare literal, the
    // string would end at "a".
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", "a b",
                                                          "a.mp3", "歌", std::string("a\0b", 3)})
        EXPECT_FALSE(Music::IsSafeId(id)) << id;
}

}  // namespace
