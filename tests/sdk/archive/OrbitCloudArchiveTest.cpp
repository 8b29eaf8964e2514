/*
 * Tests a client that records archive changes in memory and uploads them to a service over HTTP.
 * SetArchiveData only notes a change for its key; a sync, asked for directly or due by the game
 * clock, sends the noted slots one after another. A slot stops being pending once it has been
 * saved and was not changed meanwhile. Listing and reading go to the service and answer through
 * callbacks. Login has to come first, since without it calls are refused and changes are not kept.
 */
#include "sdk/archive/OrbitCloudArchive.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UILayoutLoader.h"
#include "sdk/archive/OrbitApiSettings.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/NimbusSdkToast.h"
#include "tests/sdk/archive/FakeOrbitArchiveService.h"
#include "tests/sdk/facade/SdkFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace ArchiveTest {
namespace {

using namespace TempoDrive;

// This is 2^53 + 1, which a double would round to 9007199254740992, so the comparison of user ids
// would notice it.
constexpr int64_t kUserId = 9007199254740993;  // above 2^53: must not pass through a double
constexpr const char* kToken = "tok-7f3a9c1e55d2";

// The archive client against a local archive service, with the facade on channel Test (its HttpPost is
// the engine's HTTP client).
class OrbitCloudArchiveTest : public SdkTest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Engine::UILayoutLoader::RegisterAssetLoader();
        UseChannel(AppChannel::Test);
        OrbitApiSettings settings;
        settings.archiveEndpoint = service.endpoint();
        OrbitApiSettings::SetOverride(settings);
        archive = OrbitCloudArchive::CreateInstance();
    }
    void TearDown() override {
        OrbitApiSettings::ClearOverride();
        SdkFixture::TearDown();
    }

    // Not part of SetUp, because one test needs the client without a login. It also starts the
    // clock for automatic uploads, the first of which is due five seconds later.
    void LogIn() {
        archive->Initialize(
            kUserId, kToken,
            [this] {
                ++syncBegins;
                // The time is taken inside the event, so tests measure the begin itself and not
                // the moment their loop notices it.
                beginTimes.push_back(Engine::Time::realtimeSinceStartup());
            },
            [this] { ++syncEnds; });
    }

    // Frames (1/60 s of game time each) without real pauses: only the game clock matters.
    double RunUntilSyncBegins(int count, int maxFrames = 60 * 60) {
        // count is the total since the fixture was set up, not the number of further syncs: a test
        // that has seen one passes 2 to get the next. The default of 3600 frames is 60 seconds of
        // game time, well past the 20 second interval. The loop stops there, so a sync that does
        // not come fails the test instead of hanging it.
        for (int i = 0; i < maxFrames && syncBegins < count; ++i)
            Frames(1);
        EXPECT_GE(syncBegins, count);
        // -1.0 means that no sync has begun at all.
        return beginTimes.empty() ? -1.0 : beginTimes.back();
    }

    // One request's answer: keys for a listing, slot for a read, or error for either.
    struct Outcome {
        std::optional<std::vector<ArchiveKeyInfo>> keys;
        std::optional<CloudArchiveGetDateResult> slot;
        std::optional<std::string> error;
        bool done() const { return keys || slot || error; }
    };
    // Turns the callback style into a plain return value by waiting until one of the two actions
    // has run.
    Outcome Keys() {
        Outcome out;
        archive->GetArchiveKeys([&](const std::vector<ArchiveKeyInfo>& k) { out.keys = k; },
                                [&](const std::string& e) { out.error = e; });
        EXPECT_TRUE(WaitReal([&] { return out.done(); }));
        return out;
    }
    Outcome Data(const std::string& key) {
        Outcome out;
        archive->GetArchiveData(
            key, [&](const CloudArchiveGetDateResult& s) { out.slot = s; },
            [&](const std::string& e) { out.error = e; });
        EXPECT_TRUE(WaitReal([&] { return out.done(); }));
        return out;
    }

    // The order of these members matters: service is built on server, so server must be
    // constructed before it and destroyed after it.
    TestSupport::LocalHttpServer server;
    FakeOrbitArchiveService service{server};
    OrbitCloudArchive* archive = nullptr;
    int syncBegins = 0;
    int syncEnds = 0;
    std::vector<double> beginTimes;
};

TEST_F(OrbitCloudArchiveTest, UploadsChangedSlotsOneAtATimeEndingWithEnd) {
    LogIn();
    const Outcome empty = Keys();  // the service writes an empty listing as {}
    ASSERT_TRUE(empty.keys) << empty.error.value_or("");
    EXPECT_TRUE(empty.keys->empty());
    // The largest slot there is: 32256 UTF-16 code units, here three UTF-8 bytes each.
    std::string big;
    for (int i = 0; i < 32256; ++i)
        big += "档";
    archive->SetArchiveData("a", 3, "first");
    archive->SetArchiveData("b", 1, big);
    archive->SetArchiveData("c", 7, "third");
    archive->SetArchiveData("a", 4, "first again");  // replaces the pending change of "a"
    // The exact match below needs the same milliseconds here and inside UploadSyncArchive, so no
    // frame may run in between.
    const int64_t startedAt = Engine::Time::unixMillis();
    archive->UploadSyncArchive();
    // Begin is raised inside the call itself, before any answer has come.
    EXPECT_EQ(syncBegins, 1);
    ASSERT_TRUE(WaitReal([&] { return syncEnds == 1; }));

    const auto saves = service.saves();
    // Four changes give three saves, because the second change of a replaced the first.
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(service.maxInFlight(), 1) << "one slot at a time";
    // work is do for each slot but the last, whose end closes the upload. The same workId ties the
    // three saves together.
    const std::vector<std::string> keys{"a", "b", "c"}, works{"do", "do", "end"};
    std::smatch id;
    ASSERT_TRUE(std::regex_match(saves[0].workId, id, std::regex(R"((\d+)_(\d+))")));
    EXPECT_EQ(std::stoll(id[1]), startedAt) << "upload id starts with its Unix milliseconds";
    EXPECT_GE(std::stoi(id[2]), 1);
    EXPECT_LE(std::stoi(id[2]), 49999);
    for (size_t i = 0; i < saves.size(); ++i) {
        EXPECT_EQ(saves[i].key, keys[i]);
        EXPECT_EQ(saves[i].work, works[i]);
        EXPECT_EQ(saves[i].workId, saves[0].workId);
        EXPECT_EQ(saves[i].userId, kUserId);
        EXPECT_EQ(saves[i].userToken, kToken);
    }
    EXPECT_EQ(saves[0].version, 4);
    EXPECT_EQ(saves[0].content, "first again");
    // The full 96768 UTF-8 bytes must arrive, neither cut off nor altered by the JSON encoding.
    EXPECT_EQ(saves[1].content, big);
    EXPECT_TRUE(archive->Modifies().empty());
    EXPECT_FALSE(archive->IsSyncing());

    const Outcome listing = Keys();
    ASSERT_TRUE(listing.keys) << listing.error.value_or("");
    EXPECT_EQ(*listing.keys, (std::vector<ArchiveKeyInfo>{{"a", 4}, {"b", 1}, {"c", 7}}));
    const Outcome slot = Data("b");
    ASSERT_TRUE(slot.slot) << slot.error.value_or("");
    EXPECT_EQ(*slot.slot, (CloudArchiveGetDateResult{"b", 1, big}));
}

TEST_F(OrbitCloudArchiveTest, UploadsOnItsOwnFiveSecondsAfterLoginThenEveryTwentySeconds) {
    LogIn();
    archive->SetArchiveData("k", 1, "v1");
    // No frame has run since the login, so this is the login time on the game clock.
    const double start = Engine::Time::realtimeSinceStartup();
    const double first = RunUntilSyncBegins(1);
    // The tolerance is two frames, since game time moves in steps of 1/60 second.
    EXPECT_NEAR(first - start, 5.0, 2.0 / 60.0);
    EXPECT_EQ(OrbitCloudArchive::AUTO_SYNC_TIME, 20.0f);
    ASSERT_TRUE(WaitReal([&] { return syncEnds == 1; }));

    archive->SetArchiveData("k", 2, "v2");
    const double second = RunUntilSyncBegins(2);
    // The interval runs from the begin of the first sync, not from its end or from the new change.
    EXPECT_NEAR(second - first, 20.0, 2.0 / 60.0);
    ASSERT_TRUE(WaitReal([&] { return syncEnds == 2; }));
    EXPECT_EQ(service.slots().at("k").content, "v2");
    EXPECT_EQ(service.saves().size(), 2u);
}

TEST_F(OrbitCloudArchiveTest, ASlotChangedDuringAnUploadIsUploadedAgain) {
    LogIn();
    // The delay keeps the first save unanswered while the slot is changed below.
    service.DelaySaves(0.3);
    archive->SetArchiveData("k", 1, "old");
    archive->UploadSyncArchive();
    ASSERT_TRUE(archive->IsSyncing());
    archive->SetArchiveData("k", 2, "new");
    // Waiting for syncEnds would not work here, because this upload raises no end event.
    ASSERT_TRUE(WaitReal([&] { return !archive->IsSyncing(); }));

    // The upload got through, but with the old content: the change stays pending and no end is raised.
    EXPECT_EQ(service.slots().at("k").content, "old");
    EXPECT_EQ(syncEnds, 0);
    ASSERT_EQ(archive->Modifies().count("k"), 1u);
    // The answer for version 1 must not clear the entry for version 2, or the newer content would
    // never be uploaded.
    EXPECT_EQ(archive->Modifies().at("k").content, "new");

    service.DelaySaves(0.0);
    archive->UploadSyncArchive();
    ASSERT_TRUE(WaitReal([&] { return syncEnds == 1; }));
    EXPECT_EQ(service.slots().at("k").version, 2);
    EXPECT_EQ(service.slots().at("k").content, "new");
    EXPECT_TRUE(archive->Modifies().empty());
}

TEST_F(OrbitCloudArchiveTest, AFailedUploadStopsAtItsFirstSlotAndIsTriedAgainAboutThreeSecondsLater) {
    LogIn();
    // Only the first save is refused, so the later retry goes through without further setup.
    service.FailNextSaves(1);
    archive->SetArchiveData("a", 1, "x");
    archive->SetArchiveData("b", 1, "y");
    archive->UploadSyncArchive();
    // A failed upload raises no end event either, so IsSyncing is what shows that it is over.
    ASSERT_TRUE(WaitReal([&] { return !archive->IsSyncing(); }));
    const double failedAt = Engine::Time::realtimeSinceStartup();
    EXPECT_EQ(service.saves().size(), 1u) << "the rest of a failed upload is not sent";
    EXPECT_EQ(syncEnds, 0);
    // Both stay pending: a was refused, and b was not sent.
    EXPECT_EQ(archive->Modifies().size(), 2u);

    // The sync started by hand was the first, so the retry is the second. Its three seconds count
    // from the failure, not from the begin of the failed upload.
    const double retry = RunUntilSyncBegins(2);
    EXPECT_NEAR(retry - failedAt, 3.0, 2.0 / 60.0);
    ASSERT_TRUE(WaitReal([&] { return syncEnds == 1; }));
    EXPECT_EQ(service.slots().size(), 2u);
    EXPECT_TRUE(archive->Modifies().empty());
}

TEST_F(OrbitCloudArchiveTest, AKeyTheServiceDoesNotHoldReadsAsVersionZero) {
    LogIn();
    // A negative version marks a slot that no longer counts: -4 with old content must read as
    // version 0 and empty text, just like a key that was never stored.
    service.Store("gone", -4, "stale");
    service.Store("here", 5, "kept");
    for (const char* key : {"never-written", "gone"}) {
        const Outcome out = Data(key);
        ASSERT_TRUE(out.slot) << key << ": " << out.error.value_or("");
        EXPECT_EQ(*out.slot, (CloudArchiveGetDateResult{key, 0, ""})) << key;
    }
    // A positive version comes back with its content unchanged, so only the other two keys are
    // mapped to 0.
    EXPECT_EQ(*Data("here").slot, (CloudArchiveGetDateResult{"here", 5, "kept"}));
}

TEST_F(OrbitCloudArchiveTest, WithoutLoginNothingIsSentAndThePlayerIsToldToLogIn) {
    std::vector<std::string> errors;
    archive->GetArchiveKeys([](const auto&) { ADD_FAILURE() << "keys without login"; },
                            [&](const std::string& e) { errors.push_back(e); });
    archive->GetArchiveData(
        "k", [](const auto&) { ADD_FAILURE() << "data without login"; },
        [&](const std::string& e) { errors.push_back(e); });
    archive->SetArchiveData("k", 1, "v");
    archive->UploadSyncArchive();
    // No frame has run since the calls, so both errors must have come before the calls returned.
    EXPECT_EQ(errors, (std::vector<std::string>{"userUnLogin", "userUnLogin"})) << "answered at once";
    // Without a login the change is dropped, not kept for an upload after a later login.
    EXPECT_TRUE(archive->Modifies().empty());

    NimbusSdkToast* toast = NimbusSdk::Instance()->GetToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), "unlogin,retry after login");
    // The message must not catch touches meant for what lies under it.
    EXPECT_FALSE(toast->blocksRaycasts());
    // Ten seconds is past both the second the toast is shown and the five seconds after which a
    // logged-in client would upload.
    Frames(60 * 10);  // ten seconds of game time: no automatic upload either
    EXPECT_FALSE(toast->isShowing()) << "shown for 1 second";
    EXPECT_EQ(server.requestCount(FakeOrbitArchiveService::kSave), 0);
    EXPECT_EQ(server.requestCount(FakeOrbitArchiveService::kAllKey), 0);
    EXPECT_EQ(server.requestCount(FakeOrbitArchiveService::k64K), 0);
}

struct BadAnswer {
    const char* label;
    int status;
    std::string body;
    std::string keysError;  // what GetArchiveKeys fails with ("=" + body: the body itself)
    // Empty means that the read has to succeed although the listing fails on the same body.
    std::string dataError;  // the same for GetArchiveData; a prefix when it ends with "*"
};

// An expected text takes one of three forms: a lone = wants the answer's body unchanged, a
// trailing * makes the text before it a prefix, and anything else must match exactly, as
// httpStatusError:500 does.
bool Matches(const std::string& actual, const std::string& expected, const std::string& body) {
    if (expected == "=")
        return actual == body;
    // empty() comes first because back() must not be called on an empty string.
    if (!expected.empty() && expected.back() == '*')
        return actual.rfind(expected.substr(0, expected.size() - 1), 0) == 0;
    return actual == expected;
}

TEST_F(OrbitCloudArchiveTest, AnswersThatAreNotUsableFailWithAClearText) {
    // Both routes serve the same body, so one row can end differently for each: an entry without
    // version breaks the listing, while version 1 beside it is enough for a read. The status is
    // judged before the body, so 201 fails even with ret ok.
    const std::vector<BadAnswer> cases = {
        {"not JSON", 200, "<html>busy</html>", "云存档应答不是 JSON 对象：*", "云存档应答不是 JSON 对象：*"},
        {"JSON but no object", 200, "[1,2]", "云存档应答不是 JSON 对象：array",
         "云存档应答不是 JSON 对象：array"},
        {"ret not ok", 200, R"({"ret":"fail","msg":"quota"})", "=", "="},
        {"no ret", 200, R"({"data":{}})", "=", "="},
        {"ok without data", 200, R"({"ret":"ok"})", "云存档应答缺少成员：data", "云存档应答缺少成员：data"},
        {"data without members", 200, R"({"ret":"ok","data":{}})", "云存档应答缺少成员：data.keys",
         "云存档应答缺少成员：data.version"},
        {"members of the wrong type", 200, R"({"ret":"ok","data":{"keys":"x","version":"x"}})",
         "云存档应答无法读取：data.keys 不是数组", "云存档应答无法读取：*"},
        {"entries without version", 200, R"({"ret":"ok","data":{"keys":[{"key":"a"}],"version":1}})",
         "云存档应答缺少成员：data.keys[].key/version", ""},
        {"server error", 500, "oops", "httpStatusError:500", "httpStatusError:500"},
        {"not found", 404, "", "httpStatusError:404", "httpStatusError:404"},
        {"created", 201, R"({"ret":"ok"})", "httpStatusError:201", "httpStatusError:201"},
    };
    LogIn();
    for (const BadAnswer& c : cases) {
        for (const char* route : {FakeOrbitArchiveService::kAllKey, FakeOrbitArchiveService::k64K})
            server.Post(route, [c](const auto&, auto& res) {
                res.status = c.status;
                res.body = c.body;
            });
        const Outcome keys = Keys();
        ASSERT_TRUE(keys.error) << c.label;
        EXPECT_TRUE(Matches(*keys.error, c.keysError, c.body)) << c.label << ": " << *keys.error;
        const Outcome data = Data("k");
        if (c.dataError.empty()) {
            EXPECT_TRUE(data.slot) << c.label << ": " << data.error.value_or("");
            continue;
        }
        ASSERT_TRUE(data.error) << c.label;
        EXPECT_TRUE(Matches(*data.error, c.dataError, c.body)) << c.label << ": " << *data.error;
    }

    // No server at all.
    OrbitApiSettings unreachable;
    {
        // The server ends with this block, which leaves a well-formed address on which nothing
        // listens any more.
        TestSupport::LocalHttpServer closed;
        unreachable.archiveEndpoint = closed.url("/api");
    }
    OrbitApiSettings::SetOverride(unreachable);
    const Outcome keys = Keys();
    ASSERT_TRUE(keys.error);
    // ajaxError tells a failed connection apart from an answer with a bad status, which begins
    // with httpStatusError.
    EXPECT_EQ(keys.error->rfind("ajaxError ", 0), 0u) << *keys.error;
}

TEST_F(OrbitCloudArchiveTest, TheUserTokenNeverReachesALogLine) {
    TestSupport::LogCapture log;
    LogIn();
    // A service that repeats the token in its refusal, outside any JSON member; the caller logs the failure
    // text as it is.
    server.Post(FakeOrbitArchiveService::kAllKey, [](const auto& req, auto& res) {
        res.body = "{\"ret\":\"denied\",\"why\":\"bad session " +
                   nlohmann::json::parse(req.body)["user_token"].template get<std::string>() + "\"}";
    });
    const Outcome keys = Keys();
    ASSERT_TRUE(keys.error);
    // The token is hidden only in the log. The caller still gets it, so the line logged below
    // really contains it and puts the masking to the test.
    EXPECT_NE(keys.error->find(kToken), std::string::npos) << "the caller gets the answer unchanged";
    Engine::Log::Error("archive failed: " + *keys.error);
    // A refused upload is the second path to check, as its request carries the token too.
    service.FailNextSaves(1);
    archive->SetArchiveData("k", 1, "v");
    archive->UploadSyncArchive();
    ASSERT_TRUE(WaitReal([&] { return !archive->IsSyncing(); }));
    // Shows that the line was captured at all; with an empty log the loop below would pass without
    // checking anything.
    ASSERT_TRUE(log.Contains("archive failed: "));
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
}

}  // namespace
}  // namespace ArchiveTest
