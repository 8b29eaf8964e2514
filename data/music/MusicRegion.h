#pragma once

namespace TempoDrive {

// The market a song belongs to. The member names are the folder names of the region's assets
// ("US/Tag.txt", "BR/BR_Guide.mp3"); None is the debug build's "every song" region.
enum class MusicRegion {
    None = 0,
    GLOBAL = 1,
    US = 2,
    VN = 3,
    ID = 4,
    BR = 5,
    PH = 6,
    TH = 7,
    IN = 8,
    MX = 9,
    FR = 10,
    MY = 11,
    KR = 12,
    JP = 13,
    GB = 14,
    TR = 15,
    ES = 16,
    AU = 17,
    CA = 18,
    IT = 19,
    NL = 20,
    DE = 21,
    RO = 22,
    RU = 23,
    KZ = 24,
    AR = 25,
    ZA = 26,
    PL = 27,
};

// Regions that can carry a tag asset, in the order region detection tries them.
inline constexpr int kFirstTaggedRegion = static_cast<int>(MusicRegion::US);
inline constexpr int kLastTaggedRegion = static_cast<int>(MusicRegion::PL);

// The member name, or null for a value outside the enumeration.
inline const char* EnumMemberName(MusicRegion region) {
    static constexpr const char* kNames[] = {"None", "GLOBAL", "US", "VN", "ID", "BR", "PH", "TH", "IN", "MX",
                                             "FR",   "MY",     "KR", "JP", "GB", "TR", "ES", "AU", "CA", "IT",
                                             "NL",   "DE",     "RO", "RU", "KZ", "AR", "ZA", "PL"};
    const int index = static_cast<int>(region);
    if (index < 0 || index >= static_cast<int>(sizeof(kNames) / sizeof(kNames[0])))
        return nullptr;
    return kNames[index];
}

}  // namespace TempoDrive
