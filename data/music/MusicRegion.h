#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// The market a song belongs to. The member names are the folder names of the region's assets
// ("US/Tag.txt", "BR/BR_Guide.mp3"); None is the debug build's "every song" region.
#define TEMPODRIVE_MUSIC_REGION_MEMBERS(X) \
    X(None, 0)                             \
    X(GLOBAL, 1)                           \
    X(US, 2)                               \
    X(VN, 3)                               \
    X(ID, 4)                               \
    X(BR, 5)                               \
    X(PH, 6)                               \
    X(TH, 7)                               \
    X(IN, 8)                               \
    X(MX, 9)                               \
    X(FR, 10)                              \
    X(MY, 11)                              \
    X(KR, 12)                              \
    X(JP, 13)                              \
    X(GB, 14)                              \
    X(TR, 15)                              \
    X(ES, 16)                              \
    X(AU, 17)                              \
    X(CA, 18)                              \
    X(IT, 19)                              \
    X(NL, 20)                              \
    X(DE, 21)                              \
    X(RO, 22)                              \
    X(RU, 23)                              \
    X(KZ, 24)                              \
    X(AR, 25)                              \
    X(ZA, 26)                              \
    X(PL, 27)
enum class MusicRegion { TEMPODRIVE_MUSIC_REGION_MEMBERS(ENGINE_ENUM_MEMBER) };

// Regions that can carry a tag asset, in the order region detection tries them.
inline constexpr int kFirstTaggedRegion = static_cast<int>(MusicRegion::US);
inline constexpr int kLastTaggedRegion = static_cast<int>(MusicRegion::PL);

ENGINE_ENUM_NAMES(MusicRegion, TEMPODRIVE_MUSIC_REGION_MEMBERS)

}  // namespace TempoDrive
