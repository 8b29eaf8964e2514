#pragma once

namespace TempoDrive {

// Attributes of `revive`. The member names are the texts on the wire.
enum class SS_Revive_Attr {
    view_show = 0,
    review_adclick = 1,
};

inline const char* EnumMemberName(SS_Revive_Attr value) {
    switch (value) {
        case SS_Revive_Attr::view_show:
            return "view_show";
        case SS_Revive_Attr::review_adclick:
            return "review_adclick";
    }
    return nullptr;
}

}  // namespace TempoDrive
