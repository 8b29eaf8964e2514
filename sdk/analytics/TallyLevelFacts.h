#pragma once

#include <string>

#include "sdk/analytics/InitScene.h"

namespace TempoDrive {

// What the `level` event reports about the race in progress, gathered by the game (game mode, music
// store, selected song, track generator and the race's SongLevelEvent) when Tally_Level asks.
struct TallyLevelFacts {
    std::string mode;      // the GameMode member name
    int successCount = 0;  // the music store's success count
    std::string songId;    // the selected song
    std::string songName;
    float hardFactor = 0.0f;  // the track generator's current density
    bool songNeverPlayed = false;
    int newPlayCount = 0;      // the music store's count of new songs played
    float duration = 0.0f;     // seconds
    float loadingTime = 0.0f;  // the race's loading_time_v2
    float missRate = 0.0f;
    float completeRate = 0.0f;
    InitScene scene = InitScene::splashRecommend;
};

}  // namespace TempoDrive
