/*
 * Supplies the texts of user-interface events: fixed ones as constants, and one that StartupStr
 * composes from run-time state. startup_scene and the count source are shared by the whole
 * program, so the screen that starts a song must set startup_scene before StartupStr is called, or
 * the text carries the previous choice.
 */
#pragma once

#include <functional>
#include <string>

#include "sdk/analytics/E_Startup_Scene.h"

namespace TempoDrive {

// Keys and values of the user-interface event `ue`. Each constant's text is its own name.
class Tally_UE {
public:
    // These are character pointers, so == between one of them and another const char* compares
    // addresses; compare the texts through std::string.
    static constexpr const char* scene = "scene";
    static constexpr const char* open_from = "open_from";
    static constexpr const char* ue_action = "ue_action";
    static constexpr const char* cur_key_count = "cur_key_count";
    // The literal is what other code receives: changing it changes the event data, while renaming
    // the identifier alone does not.
    static constexpr const char* win_normal_show = "win_normal_show";
    static constexpr const char* side_skin_car_show = "side_skin_car_show";
    static constexpr const char* side_skin_car_paint_show = "side_skin_car_paint_show";
    static constexpr const char* side_skin_car_wheel_show = "side_skin_car_wheel_show";
    static constexpr const char* fail_normal_show = "fail_normal_show";
    static constexpr const char* fail_award_show = "fail_award_show";
    static constexpr const char* revive_show = "revive_show";
    static constexpr const char* songlist_all_music_show = "songlist_all_music_show";
    static constexpr const char* songlist_new_music_show = "songlist_new_music_show";
    static constexpr const char* songlist_my_collect_show = "songlist_my_collect_show";
    static constexpr const char* coin_initiative_show = "coin_initiative_show";
    // A shortage of coins has a separate text for each kind of goods, so a new kind needs its own
    // constant rather than a shared one.
    static constexpr const char* coin_not_enough_song_show = "coin_not_enough_song_show";
    static constexpr const char* coin_not_enough_skin_car_show = "coin_not_enough_skin_car_show";
    static constexpr const char* coin_not_enough_skin_car_paint_show = "coin_not_enough_skin_car_paint_show";
    static constexpr const char* coin_not_enough_skin_car_wheel_show = "coin_not_enough_skin_car_wheel_show";
    static constexpr const char* rate_show = "rate_show";
    static constexpr const char* keyreward = "keyreward";
    // The bare texts are values distinct from the longer ones: close does not equal close_click
    // below.
    static constexpr const char* show = "show";
    static constexpr const char* close = "close";
    static constexpr const char* game_start_click = "game_start_click";
    static constexpr const char* game_songlist_click = "game_songlist_click";
    static constexpr const char* game_skin_click = "game_skin_click";
    static constexpr const char* next_click = "next_click";
    static constexpr const char* again_click = "again_click";
    static constexpr const char* revive_click = "revive_click";
    static constexpr const char* close_click = "close_click";
    static constexpr const char* back_click = "back_click";
    static constexpr const char* video_click = "video_click";
    static constexpr const char* restart_click = "restart_click";
    static constexpr const char* continue_click = "continue_click";
    static constexpr const char* rate_click = "rate_click";

    // How the song being started was chosen; set by the screen that starts it.
    static inline E_Startup_Scene startup_scene = E_Startup_Scene::splashRec;

    // "play_{startup_scene}_{new songs played}_show", e.g. "play_songList_3_show".
    static std::string StartupStr();

    // Where StartupStr reads the music store's count of new songs played; the data layer installs it.
    // Without one the count reads 0.
    static void SetNewPlayCountSource(std::function<int()> source);

private:
    // Returns a reference to the one stored function, so the setter assigns through it and
    // StartupStr reads the same object.
    static std::function<int()>& NewPlayCountSource();
};

}  // namespace TempoDrive
