#pragma once

#include <functional>

#include "sdk/analytics/TallyLevelFacts.h"
#include "sdk/bridge/KVItems.h"

namespace TempoDrive {

// The `level` event of a race: its start, win, failure and revive (Report) and its progress marks
// (Report_Level_Seat), reported at Level_10 through SDKExtension::Report. One KVItems is kept and
// cleared before each report.
class Tally_Level {
public:
    enum class AttrName {
        mode = 0,
        level_id = 1,
        level_name = 2,
        level_time = 3,
        level_consume_num = 4,
        level_cosume_name = 5,
        hard_factor = 6,
        level_status = 7,
        only = 8,
        total_new_songs = 9,
        loading_time = 10,
        miss_rate = 11,
        complete_rate = 12,
        scene = 13,
        level_seat = 14
    };
    enum class Level_status { start = 0, win = 1, fail = 2, revive = 3 };

    friend const char* EnumMemberName(AttrName value);
    friend const char* EnumMemberName(Level_status value);

    // The game installs where the facts come from once its stores and the race exist. Without a source
    // nothing is reported (and a warning says so): a level event made of blanks would mislead.
    static void SetFactsSource(std::function<TallyLevelFacts()> source);
    static bool HasFactsSource();

    static void Report(Level_status levelStatus);
    // levelSeat: the progress mark (0, 25, 50, 75, 100).
    static void Report_Level_Seat(float levelSeat);

    // The attributes of the last report, in the order sent.
    static const KVItems& Items() { return m_KvItems; }

private:
    static bool Facts(TallyLevelFacts& facts);
    static std::function<TallyLevelFacts()>& Source();
    static inline KVItems m_KvItems;
};

}  // namespace TempoDrive
