/*
 * Builds the `level` event from facts pulled at the moment of the report. Both report methods
 * first ask the installed source through Facts, then refill the shared m_KvItems and send it. With
 * no source they return before touching it, so Items() still shows the previous report.
 */
#include "sdk/analytics/Tally_Level.h"

#include "engine/core/Log.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/facade/EventLevel.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

// A function-local static is built on first use, so a source can be installed even during static
// initialisation.
std::function<TallyLevelFacts()>& Tally_Level::Source() {
    static std::function<TallyLevelFacts()> source;
    return source;
}

void Tally_Level::SetFactsSource(std::function<TallyLevelFacts()> source) {
    Source() = std::move(source);
}

bool Tally_Level::HasFactsSource() {
    return static_cast<bool>(Source());
}

bool Tally_Level::Facts(TallyLevelFacts& facts) {
    if (!Source()) {
        Engine::Log::Warning("关卡统计没有数据来源，未上报");
        return false;
    }
    // The first call fetches the stored function, the second runs it; an empty std::function would
    // throw here, hence the test above.
    facts = Source()();
    return true;
}

void Tally_Level::Report(Level_status levelStatus) {
    TallyLevelFacts facts;
    if (!Facts(facts))
        return;
    using A = AttrName;
    m_KvItems.Clear();
    // level_time drops the fraction of a second: a duration of 83.7 is sent as 83.
    m_KvItems.Set(A::mode, facts.mode)
        .Set(A::level_id, facts.successCount)
        .Set(A::level_name, facts.songId + "_" + facts.songName)
        .Set(A::level_time, static_cast<int>(facts.duration))
        .Set(A::level_consume_num, 0)
        .Set(A::level_cosume_name, 0)
        .Set(A::level_status, levelStatus)
        .Set(A::hard_factor, facts.hardFactor)
        .Set(A::only, facts.songNeverPlayed ? 1 : 0)
        .Set(A::total_new_songs, facts.newPlayCount)
        .Set(A::loading_time, facts.loadingTime)
        .Set(A::miss_rate, facts.missRate)
        .Set(A::complete_rate, facts.completeRate)
        .Set(A::scene, facts.scene);
    SDKExtension::Report(Tally_Event::level, m_KvItems, EventLevel::Level_10);
}

// Sends a shorter set under the same event name; level_seat, which Report never sets, tells the
// two kinds apart.
void Tally_Level::Report_Level_Seat(float levelSeat) {
    TallyLevelFacts facts;
    if (!Facts(facts))
        return;
    using A = AttrName;
    m_KvItems.Clear();
    m_KvItems.Set(A::level_id, facts.successCount)
        .Set(A::level_name, facts.songId + "_" + facts.songName)
        .Set(A::level_seat, levelSeat)
        .Set(A::scene, facts.scene);
    SDKExtension::Report(Tally_Event::level, m_KvItems, EventLevel::Level_10);
}

}  // namespace TempoDrive
