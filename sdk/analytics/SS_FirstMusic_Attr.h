#pragma once

namespace TempoDrive {

// Attributes of `first_music`: a new player's first song reaching 0, 25, 50, 75, 100 % and its win. The
// member names are the texts on the wire.
enum class SS_FirstMusic_Attr {
    start_music = 0,
    music_25 = 1,
    music_50 = 2,
    music_75 = 3,
    music_100 = 4,
    win = 5,
};

inline const char* EnumMemberName(SS_FirstMusic_Attr value) {
    switch (value) {
        case SS_FirstMusic_Attr::start_music:
            return "start_music";
        case SS_FirstMusic_Attr::music_25:
            return "music_25";
        case SS_FirstMusic_Attr::music_50:
            return "music_50";
        case SS_FirstMusic_Attr::music_75:
            return "music_75";
        case SS_FirstMusic_Attr::music_100:
            return "music_100";
        case SS_FirstMusic_Attr::win:
            return "win";
    }
    return nullptr;
}

}  // namespace TempoDrive
