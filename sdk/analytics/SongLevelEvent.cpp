/*
 * Gathers the fields of one song-level event into a KVItems, each under its own field name.
 */
#include "sdk/analytics/SongLevelEvent.h"

namespace TempoDrive {

KVItems SongLevelEvent::GetKVItem() const {
    KVItems items;
    // Set calls are chained on one object; a newly added field is reported only if it gets its own
    // Set here.
    items.Set("scene", scene)
        .Set("only_new", only_new)
        .Set("songid", songid)
        .Set("played_songlist", played_songlist)
        .Set("max_levelid", max_levelid)
        .Set("max_fail", max_fail)
        .Set("loading_time_v2", loading_time_v2)
        .Set("ready_time", ready_time)
        .Set("revive_num", revive_num)
        .Set("is_exception", is_exception)
        .Set("iswin", iswin)
        .Set("duration", duration)
        .Set("miss_rate", miss_rate)
        .Set("complete_rate", complete_rate)
        .Set("level_phase", level_phase);
    return items;
}

}  // namespace TempoDrive
