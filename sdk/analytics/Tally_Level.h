#pragma once

#include <functional>

#include "engine/core/EnumTable.h"
#include "sdk/analytics/TallyLevelFacts.h"
#include "sdk/bridge/KVItems.h"

#define TEMPODRIVE_TALLY_LEVEL_ATTR_NAME_MEMBERS(X) \
    X(mode, 0)                                      \
    X(level_id, 1)                                  \
    X(level_name, 2)                                \
    X(level_time, 3)                                \
    X(level_consume_num, 4)                         \
    X(level_cosume_name, 5)                         \
    X(hard_factor, 6)                               \
    X(level_status, 7)                              \
    X(only, 8)                                      \
    X(total_new_songs, 9)                           \
    X(loading_time, 10)                             \
    X(miss_rate, 11)                                \
    X(complete_rate, 12)                            \
    X(scene, 13)                                    \
    X(level_seat, 14)

#define TEMPODRIVE_TALLY_LEVEL_LEVEL_STATUS_MEMBERS(X) \
    X(start, 0)                                        \
    X(win, 1)                                          \
    X(fail, 2)                                         \
    X(revive, 3)

namespace TempoDrive {

// The `level` event of a race: its start, win, failure and revive (Report) and its progress marks
// (Report_Level_Seat), reported at Level_10 through SDKExtension::Report. One KVItems is kept and
// cleared before each report.
class Tally_Level {
public:
    enum class AttrName { TEMPODRIVE_TALLY_LEVEL_ATTR_NAME_MEMBERS(ENGINE_ENUM_MEMBER) };
    enum class Level_status { TEMPODRIVE_TALLY_LEVEL_LEVEL_STATUS_MEMBERS(ENGINE_ENUM_MEMBER) };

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

ENGINE_ENUM_NAMES(Tally_Level::AttrName, TEMPODRIVE_TALLY_LEVEL_ATTR_NAME_MEMBERS)

ENGINE_ENUM_NAMES(Tally_Level::Level_status, TEMPODRIVE_TALLY_LEVEL_LEVEL_STATUS_MEMBERS)

}  // namespace TempoDrive
