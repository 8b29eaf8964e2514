#include "sdk/analytics/Tally_Level.h"

#include "engine/core/Log.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/facade/EventLevel.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

const char* EnumMemberName(Tally_Level::AttrName value) {
    using A = Tally_Level::AttrName;
    switch (value) {
        case A::mode:
            return "mode";
        case A::level_id:
            return "level_id";
        case A::level_name:
            return "level_name";
        case A::level_time:
            return "level_time";
        case A::level_consume_num:
            return "level_consume_num";
        case A::level_cosume_name:
            return "level_cosume_name";
        case A::hard_factor:
            return "hard_factor";
        case A::level_status:
            return "level_status";
        case A::only:
            return "only";
        case A::total_new_songs:
            return "total_new_songs";
        case A::loading_time:
            return "loading_time";
        case A::miss_rate:
            return "miss_rate";
        case A::complete_rate:
            return "complete_rate";
        case A::scene:
            return "scene";
        case A::level_seat:
            return "level_seat";
    }
    return nullptr;
}

const char* EnumMemberName(Tally_Level::Level_status value) {
    using S = Tally_Level::Level_status;
    switch (value) {
        case S::start:
            return "start";
        case S::win:
            return "win";
        case S::fail:
            return "fail";
        case S::revive:
            return "revive";
    }
    return nullptr;
}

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
    facts = Source()();
    return true;
}

void Tally_Level::Report(Level_status levelStatus) {
    TallyLevelFacts facts;
    if (!Facts(facts))
        return;
    using A = AttrName;
    m_KvItems.Clear();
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
