/*
 * Checks the level events that Tally_Level sends, from the facts of a race to the finished JSON. A
 * facts source supplies the race data; each report turns it into items, which pass through the
 * reporter of the SDK facade to a recorder in the channel's place. The facts source, day hooks,
 * debug flag, asset root and facade are shared state, so TearDown resets them for the next test.
 */
#include "BuildPaths.h"
#include "sdk/analytics/Tally_Level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "sdk/analytics/ReportDataCreator.h"
#include "sdk/analytics/ShuShu.h"
#include "sdk/facade/ISdkInstance.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/SdkGameHooks.h"
#include "sdk/facade/SdkRuntimeFlags.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using TempoDrive::EventLevel;
using TempoDrive::Tally_Level;
using Status = TempoDrive::Tally_Level::Level_status;

// Stands in for the channel's native analytics: keeps each message as the Android bridge would send it.
class MessageRecorder : public TempoDrive::ISdkInstance {
public:
    std::vector<std::string> messages;
    const char* ClassName() const override { return "MessageRecorder"; }
    void DotEvent(const std::string& eventName, const TempoDrive::KVArray& values,
                  EventLevel level) override {
        messages.push_back(m_creator.CreateReportJson(eventName, values, level));
    }

private:
    TempoDrive::ReportDataCreator m_creator;
};

class Tally_LevelTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        m_previousRoot = Engine::AssetStore::builtInRoot();
        Engine::AssetStore::SetBuiltInRoot(TEMPODRIVE_SOURCE_ASSETS);
        TempoDrive::ShuShu* reporter = TempoDrive::NimbusSdk::Instance()->shuShu();
        // A fatal failure in SetUp also skips the test body, so no test runs on without a
        // reporter. TearDown still runs, hence its own null checks.
        ASSERT_NE(reporter, nullptr) << "the configured channel has no analytics reporter";
        reporter->Caller = &recorder;
        TempoDrive::SdkGameHooks::activateDays = [] { return 3; };
        TempoDrive::SdkGameHooks::realDays = [] { return 5; };
    }
    void TearDown() override {
        // Has to come before SetInstanceNull: the reporter is reached through the facade, and its
        // pointer to the recorder must not outlive this fixture.
        if (auto* sdk = TempoDrive::NimbusSdk::Instance(); sdk && sdk->shuShu())
            sdk->shuShu()->Caller = nullptr;
        TempoDrive::NimbusSdk::SetInstanceNull();
        Tally_Level::SetFactsSource(nullptr);
        TempoDrive::SdkGameHooks::Reset();
        TempoDrive::SdkRuntimeFlags::isDebug = false;
        Engine::AssetStore::SetBuiltInRoot(m_previousRoot);
        GameFixture::TearDown();
    }

    static TempoDrive::TallyLevelFacts RaceFacts() {
        TempoDrive::TallyLevelFacts facts;
        facts.mode = "default_song";
        facts.successCount = 12;
        facts.songId = "1024";
        facts.songName = "Neon Run";
        facts.hardFactor = 0.6f;
        facts.songNeverPlayed = true;
        facts.newPlayCount = 4;
        facts.duration = 95.9f;
        facts.loadingTime = 1.5f;
        facts.missRate = 0.1f;
        facts.completeRate = 0.85f;
        facts.scene = TempoDrive::InitScene::songList;
        return facts;
    }

    MessageRecorder recorder;
    std::string m_previousRoot;
};

TEST_F(Tally_LevelTest, ReportSendsTheRaceAsTheLevelEvent) {
    Tally_Level::SetFactsSource(RaceFacts);
    Tally_Level::Report(Status::win);
    ASSERT_EQ(recorder.messages.size(), 1u);
    // level_time is 95 because the 95.9 seconds are cut, not rounded. level_name joins song id and
    // name with an underscore, and songNeverPlayed becomes "only":1. The two consume members are 0
    // without any fact being set for them, and the day counters come last.
    EXPECT_EQ(
        recorder.messages[0],
        R"({"eventName":"level","data":{"mode":"default_song","level_id":12,"level_name":"1024_Neon Run",)"
        R"("level_time":95,"level_consume_num":0,"level_cosume_name":0,"level_status":"win","hard_factor":0.6,)"
        R"("only":1,"total_new_songs":4,"loading_time":1.5,"miss_rate":0.1,"complete_rate":0.85,)"
        R"("scene":"songList","activate_days":3,"real_days":5},"level":10})");
}

TEST_F(Tally_LevelTest, EachReportStartsFromClearedItems) {
    Tally_Level::SetFactsSource(RaceFacts);
    Tally_Level::Report(Status::start);
    Tally_Level::Report_Level_Seat(25.0f);
    ASSERT_EQ(recorder.messages.size(), 2u);
    // The seat report has no mode, level_time or level_status, so items left over from the start
    // report just before would show up here.
    EXPECT_EQ(recorder.messages[1],
              R"({"eventName":"level","data":{"level_id":12,"level_name":"1024_Neon Run","level_seat":25.0,)"
              R"("scene":"songList","activate_days":3,"real_days":5},"level":10})");
}

TEST_F(Tally_LevelTest, WithoutAFactsSourceNothingIsReportedAndAWarningSaysSo) {
    TestSupport::LogCapture log;
    Tally_Level::Report(Status::fail);
    Tally_Level::Report_Level_Seat(50.0f);
    EXPECT_TRUE(recorder.messages.empty());
    // One warning for each of the two calls; the text says that the level statistics have no data
    // source and were not reported.
    EXPECT_EQ(log.Count("关卡统计没有数据来源，未上报"), 2);
}

TEST_F(Tally_LevelTest, ADebugBuildReportsNothing) {
    // With a facts source in place, an empty recorder points to the debug flag and not to missing
    // data.
    Tally_Level::SetFactsSource(RaceFacts);
    TempoDrive::SdkRuntimeFlags::isDebug = true;
    Tally_Level::Report(Status::revive);
    Tally_Level::Report_Level_Seat(100.0f);
    EXPECT_TRUE(recorder.messages.empty());
}

}  // namespace
