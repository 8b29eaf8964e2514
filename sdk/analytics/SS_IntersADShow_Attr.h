#pragma once

namespace TempoDrive {

// Attributes of a shown interstitial. The member names are the texts on the wire.
enum class SS_IntersADShow_Attr {
    scene = 0,
};

inline const char* EnumMemberName(SS_IntersADShow_Attr value) {
    switch (value) {
        case SS_IntersADShow_Attr::scene:
            return "scene";
    }
    return nullptr;
}

}  // namespace TempoDrive
