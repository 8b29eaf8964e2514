#pragma once

namespace TempoDrive {

// Attributes of `panel_show_event`. The member names are the texts on the wire.
enum class SS_PanelShowEventAttr {
    scene = 0,
};

inline const char* EnumMemberName(SS_PanelShowEventAttr value) {
    switch (value) {
        case SS_PanelShowEventAttr::scene:
            return "scene";
    }
    return nullptr;
}

}  // namespace TempoDrive
