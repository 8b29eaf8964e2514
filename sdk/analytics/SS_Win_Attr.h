#pragma once

namespace TempoDrive {

// Attributes of a won race. The member names are the texts on the wire.
enum class SS_Win_Attr {
    view_show = 0,
    next_click = 1,
};

inline const char* EnumMemberName(SS_Win_Attr value) {
    switch (value) {
        case SS_Win_Attr::view_show:
            return "view_show";
        case SS_Win_Attr::next_click:
            return "next_click";
    }
    return nullptr;
}

}  // namespace TempoDrive
