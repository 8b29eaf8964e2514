#pragma once

namespace TempoDrive {

// Attributes of `lose`. The member names are the texts on the wire.
enum class SS_Lose_Attr {
    view_show = 0,
    again_click = 1,
};

inline const char* EnumMemberName(SS_Lose_Attr value) {
    switch (value) {
        case SS_Lose_Attr::view_show:
            return "view_show";
        case SS_Lose_Attr::again_click:
            return "again_click";
    }
    return nullptr;
}

}  // namespace TempoDrive
