#pragma once

namespace TempoDrive {

// Attributes of `intersad_try`. The member names are the texts on the wire.
enum class SS_IntersADTry_Attr {
    scene = 0,
    inters_flag = 1,
};

inline const char* EnumMemberName(SS_IntersADTry_Attr value) {
    switch (value) {
        case SS_IntersADTry_Attr::scene:
            return "scene";
        case SS_IntersADTry_Attr::inters_flag:
            return "inters_flag";
    }
    return nullptr;
}

}  // namespace TempoDrive
