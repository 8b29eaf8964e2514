#pragma once

namespace TempoDrive {

// Event names of the vendor family of analytics events. The member names are the texts on the wire.
enum class SS_Event {
    first_frame = 0,
    end_frame = 1,
    firebase_suc = 2,
    first_music = 3,
    game_play = 4,
    revive = 5,
    lose = 6,
    intersad_try = 7,
    song_level = 8,
    click_event = 9,
    panel_show_event = 10,
    coin_consume = 11,
};

inline const char* EnumMemberName(SS_Event value) {
    switch (value) {
        case SS_Event::first_frame:
            return "first_frame";
        case SS_Event::end_frame:
            return "end_frame";
        case SS_Event::firebase_suc:
            return "firebase_suc";
        case SS_Event::first_music:
            return "first_music";
        case SS_Event::game_play:
            return "game_play";
        case SS_Event::revive:
            return "revive";
        case SS_Event::lose:
            return "lose";
        case SS_Event::intersad_try:
            return "intersad_try";
        case SS_Event::song_level:
            return "song_level";
        case SS_Event::click_event:
            return "click_event";
        case SS_Event::panel_show_event:
            return "panel_show_event";
        case SS_Event::coin_consume:
            return "coin_consume";
    }
    return nullptr;
}

}  // namespace TempoDrive
