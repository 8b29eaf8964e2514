#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/operation/OperatingParameterItem.h"

namespace TempoDrive {

// Tuning values the operators change without a new build. They come from the SDK's remote configuration,
// are cached in UserInfoDB::operationConfig and fall back to the defaults in OperationManager.cpp.
//
// Everything loads on the first use of any member (after DBManager::Init): the packaged parameter list,
// then the cached set, then the values are applied; while no set was ever received ("{}" cached) the SDK
// is asked once, with an 8-second time-out. A received set is cached and never refreshed.
//
// Values are read through their text form: a member that is missing, or whose text does not parse as the
// parameter's kind, leaves the default. Main thread only.
class OperationManager {
public:
    static constexpr float kRemoteConfigTimeOut = 8.0f;  // seconds

    static int rc_is_firebase();         // read; nothing depends on it
    static int rc_level_lifenum();       // lives of a race
    static int rc_is_end_play_music();   // 1: the results view starts the next song at once
    static int rc_show_reward_state();   // 1: a won song-mode race runs the reward lap
    static int rc_show_high_road();      // read; nothing depends on it
    static float rc_obstacle_density();  // obstacle chance per eligible beat below the first difficulty step
    // song ids separated by "|" that go to the top of the song list
    static const std::string& rc_top_song_sort();
    static int rc_new_ispull_power();       // 0: a new player races without the boost
    static int rc_rhythm_type();            // read; nothing depends on it
    static float rc_hit_rhythm_strength();  // read; nothing depends on it
    static int rc_fail_no_reward();         // 1: only won races count towards the vehicle progress reward
    // threshold|vehicle id pairs separated by "," (GetVehicleAwardConfig)
    static const std::string& rc_reward_vehicle_id();
    static int rc_rhythm_interval();  // milliseconds before the pickups change lane (song and PVP modes)
    static const std::string& rc_trap_first_show_level();  // trap table
    static int rc_show_banner();                           // banners are shown and hidden only when not 0
    static int rc_vehicle_speed();             // world units per second; also sets the main road's length
    static float rc_score_to_coin_ratio();     // coins per score point
    static int rc_use_local_guide();           // read; nothing depends on it
    static int rc_use_road_side();             // read; nothing depends on it
    static int rc_rhythm_infinite_interval();  // lane-change gap of the infinite mode, milliseconds
    static int rc_active_presentation_infinite_mode();  // 1: the infinite-mode invitation is shown once
    static int rc_show_tube();             // 1: road-side decoration adds the tube and the portal
    static int rc_show_wireframe();        // not 0: road-side decoration is generated
    static int rc_sign_lv_less_times();    // settled races before the daily sign-in view opens
    static int rc_ad_newuser_intershow();  // interstitial requests before the first one is shown
    static int rc_first_show_infinite();   // won songs before the infinite-mode button shows
    static const std::string& rc_view_layout_type_enum();     // in-race layout variant
    static const std::string& rc_diff_changes_first_level();  // difficulty steps: density|won songs pairs
    static int rc_rate_level();                               // succTimes at which the rate prompt opens
    static int rc_pupop_keyrewardview();  // 1: the chest view pops up after a race with more than 2 keys

    // --- reading the current set ---
    // The member's text (a JSON string as is, a number or boolean as written), or defaultValue.
    static std::string ReadString(const std::string& key, const std::string& defaultValue);
    // The text as a 32-bit integer / a finite float / "True" or "False" in any letter case; defaultValue
    // when the member is missing or the text does not parse.
    static int ReadInt(const std::string& key, int defaultValue);
    static float ReadFloat(const std::string& key, float defaultValue);
    static bool ReadBoolean(const std::string& key, bool defaultValue);
    static bool HasKey(const std::string& key);

    // Reads every parameter into its value, in table order.
    static void Assign();
    // Assign, then moves the songs named by rc_top_song_sort to the top of the song list.
    static void ApplyData();

    // (threshold, vehicle id) pairs from rc_reward_vehicle_id, in text order. A text that is not
    // "n|id,n|id..." with whole numbers is logged and the default pairs are used.
    static std::vector<std::pair<int, int>> GetVehicleAwardConfig();

    // The remote answer: caches and applies a set, reports `firebase_suc` and the user properties.
    static void OnRequestRemoteConfigCompleted(const std::string& config);

    // The packaged list of reported parameters ("Config/OperatingParameter").
    static const std::vector<OperatingParameterItem>& m_Config();
    // The current set as JSON text.
    static std::string CurrentSetText();

    // Runs the start-up once; every member calls it.
    static void EnsureLoaded();
    // Test-only: back to the state before the first use, except that the packaged parameter list, once
    // read, is kept (it never changes while the game runs). Registered with the singleton registry.
    static void ResetForTests();
};

}  // namespace TempoDrive
