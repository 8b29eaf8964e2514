/*
 * Follows analytics events from the reporter to the channel object it calls. The first two tests
 * use ShuShu alone, with a recording Caller or with none. The route test enters at
 * SDKExtension::Report instead and reads the finished JSON from a recorder placed behind the
 * reporter of the NimbusSdk facade. That facade, the game hooks and the asset root are shared
 * state, so the fixture's TearDown resets them.
 */
#include "BuildPaths.h"
#include "sdk/analytics/ShuShu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "sdk/analytics/ReportDataCreator.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_FirstFrame_Attr.h"
#include "sdk/facade/ISdkInstance.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/SDKExtension.h"
#include "sdk/facade/SdkGameHooks.h"
#include "tests/support/GameFixture.h"

namespace {

using TempoDrive::EventLevel;
using TempoDrive::KVArray;
using TempoDrive::KVItems;
using TempoDrive::ShuShu;

// Writes down every analytics call it is given.
class RecordingSdk : public TempoDrive::ISdkInstance {
public:
    // Each overload writes its own prefix, so a test can tell which form was called as well as the
    // values it carried.
    std::vector<std::string> calls;
    const char* ClassName() const override { return "RecordingSdk"; }
    void DotEvent(const std::string& e, const std::string& f, const std::string& v, EventLevel l) override {
        calls.push_back("text " + e + " " + f + "=" + v + " @" + std::to_string(int(l)));
    }
    void DotEvent(const std::string& e, const std::string& f, float v, EventLevel l) override {
        // Uses the event code's own number text, so 0.5f is recorded as "0.5"; std::to_string
        // would give "0.500000".
        calls.push_back("float " + e + " " + f + "=" + KVItems::ToText(KVItems::MakeValue(v)) + " @" +
                        std::to_string(int(l)));
    }
    void DotEvent(const std::string& e, const std::string& f, int32_t v, EventLevel l) override {
        calls.push_back("int " + e + " " + f + "=" + std::to_string(v) + " @" + std::to_string(int(l)));
    }
    void DotEvent(const std::string& e, const KVArray& values, EventLevel l) override {
        // Records just the entry count, where a key and its value count separately: one pair gives
        // 2.
        calls.push_back("array " + e + " " + std::to_string(values.size()) + " @" + std::to_string(int(l)));
    }
};

TEST(ShuShuTest, PassesEveryFormToTheCallerAndAnEmptyTextAsOneAtLevel0) {
    RecordingSdk sdk;
    ShuShu shuShu;
    shuShu.Caller = &sdk;
    shuShu.DotEvent("first_music", "music_25", std::string("1"), EventLevel::Level_10);
    // An empty text is not forwarded as text: the int overload receives 1, and the level passed
    // in, 10, is replaced by 0.
    shuShu.DotEvent("first_music", "win", std::string(""), EventLevel::Level_10);
    shuShu.DotEvent("end_frame", "loading_time_v2", 0.5f, EventLevel::Level_7);
    shuShu.DotEvent("revive", "view_show", int32_t{1}, EventLevel::Level_10);
    shuShu.DotEvent("lose", KVItems{{"view_show", KVItems::MakeValue(1)}}.ToArray(), EventLevel::Level_10);
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{
                             "text first_music music_25=1 @10",
                             "int first_music win=1 @0",
                             "float end_frame loading_time_v2=0.5 @7",
                             "int revive view_show=1 @10",
                             "array lose 2 @10",
                         }));
}

TEST(ShuShuTest, WithoutACallerEventsAreDroppedSilently) {
    // Caller is left unset, and all three calls must still return normally. There is nothing to
    // compare, so only a crash or an exception can fail this test.
    ShuShu shuShu;
    shuShu.DotEvent("first_frame", "frame", int32_t{1}, EventLevel::Level_10);
    shuShu.DotEvent("first_frame", "frame", std::string(), EventLevel::Level_10);
    shuShu.DotEvent("first_frame", KVArray{}, EventLevel::Level_10);
    SUCCEED();
}

// The whole route of an event: SDKExtension adds the day counters, the facade flattens the items, the
// reporter hands them to the channel, which builds the Android message.
class ShuShuRouteTest : public TestSupport::GameFixture {
protected:
    // Overrides just the array form, since the items arrive flattened, and runs the real creator
    // so that the test compares final text.
    class MessageRecorder : public TempoDrive::ISdkInstance {
    public:
        std::vector<std::string> messages;
        const char* ClassName() const override { return "MessageRecorder"; }
        void DotEvent(const std::string& e, const KVArray& values, EventLevel level) override {
            messages.push_back(creator.CreateReportJson(e, values, level));
        }
        TempoDrive::ReportDataCreator creator;
    };

    void SetUp() override {
        GameFixture::SetUp();
        // The earlier root is kept so that TearDown can put it back for tests that run later.
        m_previousRoot = Engine::AssetStore::builtInRoot();
        Engine::AssetStore::SetBuiltInRoot(TEMPODRIVE_SOURCE_ASSETS);
    }
    void TearDown() override {
        // The reporter keeps a pointer to the recorder, which is a member of this fixture and dies
        // after TearDown. It has to be cleared before SetInstanceNull, while the reporter can
        // still be reached through the facade.
        if (auto* sdk = TempoDrive::NimbusSdk::Instance(); sdk && sdk->shuShu())
            sdk->shuShu()->Caller = nullptr;
        TempoDrive::NimbusSdk::SetInstanceNull();
        TempoDrive::SdkGameHooks::Reset();
        Engine::AssetStore::SetBuiltInRoot(m_previousRoot);
        GameFixture::TearDown();
    }

    MessageRecorder recorder;
    std::string m_previousRoot;
};

TEST_F(ShuShuRouteTest, TheFirstFrameEventLeavesAsTheExampleMemberForMember) {
    ShuShu* reporter = TempoDrive::NimbusSdk::Instance()->shuShu();
    ASSERT_NE(reporter, nullptr) << "the configured channel has no analytics reporter";
    reporter->Caller = &recorder;
    // These fixed numbers are what the expected messages show as activate_days 3 and real_days 5.
    TempoDrive::SdkGameHooks::activateDays = [] { return 3; };
    TempoDrive::SdkGameHooks::realDays = [] { return 5; };

    TempoDrive::SDKExtension::Report(TempoDrive::SS_Event::first_frame,
                                     KVItems().Set(TempoDrive::SS_FirstFrame_Attr::frame, 1),
                                     EventLevel::Level_10);
    // Day counters already present are replaced in place, not repeated.
    TempoDrive::SDKExtension::Report(
        TempoDrive::SS_Event::first_frame,
        KVItems().Set("activate_days", 99).Set(TempoDrive::SS_FirstFrame_Attr::frame, 1),
        EventLevel::Level_10);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0],
              R"({"eventName":"first_frame","data":{"frame":1,"activate_days":3,"real_days":5},"level":10})");
    // activate_days was set first, so it stays ahead of frame while its 99 becomes 3; real_days
    // was absent and is appended.
    EXPECT_EQ(recorder.messages[1],
              R"({"eventName":"first_frame","data":{"activate_days":3,"frame":1,"real_days":5},"level":10})");
}

}  // namespace
