/*
 * Exercises the on-device archive server through its singleton, with the preference store as its
 * persistence. Writes go in through SetData, a restart reopens the store and replaces the server
 * object, and the reads after it show what had really been stored. Blank, deleted and unreadable
 * stored values are covered too, as are writes made before StartServer.
 */
#include "sdk/archive/LocalHostCloudArchiveServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace ArchiveTest {
namespace {

using namespace TempoDrive;

class LocalHostCloudArchiveServerTest : public TestSupport::GameFixture {
protected:
    // A restart as far as the archive goes: the store closed and opened again, a new server.
    LocalHostCloudArchiveServer* Restart() {
        // The new server starts only after the store has been reopened, so what it reads comes
        // from the store and not from the old object's memory.
        ReopenPreferences();
        if (auto* old = LocalHostCloudArchiveServer::Instance())
            Engine::Destroy(old->gameObject());
        // One frame lets the destruction take effect before Instance() is asked for a new server.
        Frames(1);
        LocalHostCloudArchiveServer* server = LocalHostCloudArchiveServer::Instance();
        server->StartServer(30.0f);
        return server;
    }
    static CloudArchiveGetDateResult Read(LocalHostCloudArchiveServer* server, const std::string& key) {
        std::optional<CloudArchiveGetDateResult> out;
        server->GetData(
            key, [&](const CloudArchiveGetDateResult& r) { out = r; },
            [](const std::string& e) { ADD_FAILURE() << e; });
        // The callback writes to a local by reference, which works because GetData answers before
        // it returns.
        EXPECT_TRUE(out) << "answered at once";
        return out.value_or(CloudArchiveGetDateResult{});
    }
    static std::vector<ArchiveKeyInfo> Keys(LocalHostCloudArchiveServer* server) {
        std::vector<ArchiveKeyInfo> keys;
        server->GetKeys([&](const std::vector<ArchiveKeyInfo>& k) { keys = k; },
                        [](const std::string& e) { ADD_FAILURE() << e; });
        return keys;
    }
};

TEST_F(LocalHostCloudArchiveServerTest, SlotsSurviveARestart) {
    LocalHostCloudArchiveServer* server = LocalHostCloudArchiveServer::Instance();
    EXPECT_EQ(server->gameObject()->name(), "本地云存档模拟");
    server->StartServer(30.0f);
    server->SetData("progress", 3, "{\"level\":12,\"名字\":\"车手\"}");
    server->SetData("garage", 1, "");
    server->SetData("progress", 4, "{\"level\":13}");
    // False right after three writes with no frame in between, so nothing is left waiting for the
    // 30 second interval.
    EXPECT_FALSE(server->Modify());

    server = Restart();
    // The later write of progress wins with version 4. A key never written reads as version 0 with
    // empty content, not as an error.
    EXPECT_EQ(Read(server, "progress"), (CloudArchiveGetDateResult{"progress", 4, "{\"level\":13}"}));
    EXPECT_EQ(Read(server, "garage"), (CloudArchiveGetDateResult{"garage", 1, ""}));
    EXPECT_EQ(Read(server, "unknown"), (CloudArchiveGetDateResult{"unknown", 0, ""}));
    // The listing is in key order, not in order of writing: progress was set first.
    EXPECT_EQ(Keys(server), (std::vector<ArchiveKeyInfo>{{"garage", 1}, {"progress", 4}}));
    EXPECT_EQ(server->Cloud().Data, server->Cache().Data);
}

TEST_F(LocalHostCloudArchiveServerTest, AMissingOrBlankStoredValueStartsEmpty) {
    // nullptr stands for a deleted key, the two strings for a value that is present but blank.
    for (const char* stored : std::initializer_list<const char*>{"", "   \n", nullptr}) {
        // Reopened by every restart: fetched afresh each time.
        auto& store = Engine::PreferenceStore::Instance();
        if (stored)
            store.SetString(LocalHostCloudArchiveServer::kPreferenceKey, stored);
        else
            store.DeleteKey(LocalHostCloudArchiveServer::kPreferenceKey);
        store.Save();
        TestSupport::LogCapture log;
        LocalHostCloudArchiveServer* server = Restart();
        EXPECT_TRUE(Keys(server).empty());
        EXPECT_EQ(log.ErrorCount(), 0);
        EXPECT_TRUE(server->IsRunning());
    }
}

TEST_F(LocalHostCloudArchiveServerTest, AnUnreadableStoredArchiveIsSetAsideNotOverwritten) {
    auto& store = Engine::PreferenceStore::Instance();
    // The JSON breaks off in the middle of a value, so it cannot be parsed.
    store.SetString(LocalHostCloudArchiveServer::kPreferenceKey, "{\"progress\": {\"Version\": ");
    store.Save();
    TestSupport::LogCapture log;
    LocalHostCloudArchiveServer* server = Restart();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(Keys(server).empty());
    // This write goes to the main key, so the old text survives only if it was put under another
    // key before.
    server->SetData("fresh", 1, "x");

    server = Restart();
    const std::string aside = std::string(LocalHostCloudArchiveServer::kPreferenceKey) + ".unreadable";
    EXPECT_EQ(Engine::PreferenceStore::Instance().GetString(aside), "{\"progress\": {\"Version\": ");
    EXPECT_EQ(Keys(server), (std::vector<ArchiveKeyInfo>{{"fresh", 1}}));
}

TEST_F(LocalHostCloudArchiveServerTest, OperationsBeforeStartReadTheStoredArchiveFirst) {
    LocalHostCloudArchiveServer::Instance()->StartServer(30.0f);
    LocalHostCloudArchiveServer::Instance()->SetData("old", 2, "kept");
    ReopenPreferences();
    Engine::Destroy(LocalHostCloudArchiveServer::Instance()->gameObject());
    Frames(1);

    // Not started: a write must not replace the stored archive with one that lacks "old".
    LocalHostCloudArchiveServer* server = LocalHostCloudArchiveServer::Instance();
    server->SetData("new", 1, "v");
    // SetData has read the stored archive without a start, so the interval is still the default.
    EXPECT_EQ(server->AutoSyncTime(), LocalHostCloudArchiveServer::kDefaultAutoSyncTime);
    server = Restart();
    EXPECT_EQ(Keys(server), (std::vector<ArchiveKeyInfo>{{"new", 1}, {"old", 2}}));

    // The server already runs with 30 seconds here, so a second StartServer must take effect as
    // well. 0.5 becomes 5; it is not raised to 1.
    server->StartServer(0.5f);
    EXPECT_EQ(server->AutoSyncTime(), 5.0f) << "below 1 means 5";
}

}  // namespace
}  // namespace ArchiveTest
