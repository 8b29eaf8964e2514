#pragma once

namespace TempoDrive {

// Attributes of `click_event`. The member names are the texts on the wire.
enum class SS_ClickEventAttr {
    scene = 0,
};

inline const char* EnumMemberName(SS_ClickEventAttr value) {
    switch (value) {
        case SS_ClickEventAttr::scene:
            return "scene";
    }
    return nullptr;
}

}  // namespace TempoDrive
