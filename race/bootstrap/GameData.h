#pragma once

#include "race/ai/PVPData.h"
#include "sdk/analytics/SongLevelEvent.h"

namespace TempoDrive {

// The race in progress. Every field is static; Reset runs once per race from the race manager's
// initialisation, after the race scene has loaded. pvpData survives the reset.
class GameData {
public:
    static inline bool isNewUser = false;
    // Crashes left before the run fails.
    static inline int life = 0;
    static inline int score = 0;
    // Coins collected during the race; the settlement's coin formula receives it.
    static inline int coin = 0;
    static inline int star = 0;
    static inline int pickUpRhythmCount = 0;
    // Seconds of unscaled time at the end of the ready state.
    static inline float startGameTime = 0;
    // Whether the boost mechanic is active in this race.
    static inline bool openCharge = true;
    static inline bool isWin = true;
    static inline float startLoadTime = 0;
    static inline float loadCompletedTime = 0;
    // The race's analytics record.
    static inline SongLevelEvent songLevel;
    static inline PVPData pvpData;

    // isNewUser from the user store, life from rc_level_lifenum; openCharge is false for a new user
    // while rc_new_ispull_power is 0.
    static void Reset();
    // Collected pickups over the current song's beat count (the live music timeline's); 0 when there is
    // no timeline or it has no beats.
    static float CalcRhythmRatio();
};

}  // namespace TempoDrive
