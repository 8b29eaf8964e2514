#pragma once

#include <string>

#include "sdk/analytics/BaseShuShuEvent.h"
#include "sdk/analytics/InitScene.h"
#include "sdk/analytics/LevelPhase.h"

namespace TempoDrive {

// The race's `song_level` record: one per race in GameData, filled as the race goes (scene by the scene
// loader, loading time by the load state, revives by the race manager, outcome, duration and rates by
// the settlement).
class SongLevelEvent : public BaseShuShuEvent {
public:
    InitScene scene = InitScene::splashRecommend;
    int only_new = 0;
    std::string songid;
    std::string played_songlist;
    int max_levelid = 0;
    int max_fail = 0;
    float loading_time_v2 = 0.0f;  // seconds
    float ready_time = 0.0f;       // seconds
    int revive_num = 0;
    int is_exception = 0;
    int iswin = 0;
    float duration = 0.0f;  // seconds
    float miss_rate = 0.0f;
    float complete_rate = 0.0f;
    LevelPhase level_phase = LevelPhase::start_phase;

    std::string EventName() const override { return "song_level"; }
    // Every field under its own name, in declaration order; enumerations as their member names.
    KVItems GetKVItem() const override;
};

}  // namespace TempoDrive
