#pragma once

namespace TempoDrive {

// Attributes of `game_play`. The member names are the texts on the wire.
enum class SS_GamePlay_Attr {
    start_music = 0,
    view_show = 1,
};

inline const char* EnumMemberName(SS_GamePlay_Attr value) {
    switch (value) {
        case SS_GamePlay_Attr::start_music:
            return "start_music";
        case SS_GamePlay_Attr::view_show:
            return "view_show";
    }
    return nullptr;
}

}  // namespace TempoDrive
