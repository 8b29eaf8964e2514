// The facade's cloud-archive operations (NimbusSdk::CloudArchive_*), kept beside the archive's own tests.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "sdk/archive/CloudArchiveGetDateResult.h"
#include "sdk/archive/CloudArchiveGetKeysResult.h"
#include "sdk/archive/LocalHostCloudArchiveServer.h"
#include "sdk/archive/OrbitApiSettings.h"
#include "sdk/archive/OrbitCloudArchive.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/SdkException.h"
#include "tests/sdk/archive/FakeOrbitArchiveService.h"
#include "tests/sdk/facade/SdkFixture.h"

namespace ArchiveTest {
namespace {

using namespace TempoDrive;

// Calls the facade's archive operations against whichever back end the chosen channel selects. The
// sync events and the settings override are static, so they would carry over into later tests if
// they were not cleared.
class NimbusSdkCloudArchiveTest : public SdkTest::SdkFixture {
protected:
    void TearDown() override {
        // The handlers capture locals of the test body by reference, so they have to go before
        // anything can raise the events again.
        NimbusSdk::OnCloudArchiveSyncBeginEvent.Clear();
        NimbusSdk::OnCloudArchiveSyncEndEvent.Clear();
        OrbitApiSettings::ClearOverride();
        SdkFixture::TearDown();
    }
    std::vector<ArchiveKeyInfo> Keys(NimbusSdk* sdk) {
        std::optional<std::vector<ArchiveKeyInfo>> keys;
        sdk->CloudArchive_GetKeys([&](const CloudArchiveGetKeysResult& r) { keys = r.KeyVersion; },
                                  [](const std::string& e) { ADD_FAILURE() << e; });
        // The wait serves both back ends: the local server answers at once, the archive service
        // only after an HTTP round trip. If no answer comes, the failure is recorded and an empty
        // list returned.
        EXPECT_TRUE(WaitReal([&] { return keys.has_value(); }));
        return keys.value_or(std::vector<ArchiveKeyInfo>{});
    }
};

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST_F(NimbusSdkCloudArchiveTest, SetDataChecksVersionAndUtf16SizeBeforeAnyBackEnd) {
    UseChannel(AppChannel::Test);
    NimbusSdk* sdk = NimbusSdk::Instance();
    struct Case {
        const char* label;
        std::string content;
        // The expected size in UTF-16 bytes. For example, 32256 CJK characters give 64512,
        // although their UTF-8 form has 96768 bytes.
        int64_t bytes;
    };
    // Two bytes per UTF-16 code unit whatever the UTF-8 length; a character beyond U+FFFF takes two.
    const std::vector<Case> cases = {
        {"ASCII at the limit", std::string(32256, 'a'), 64512},
        {"ASCII one over", std::string(32257, 'a'), 64514},
        {"CJK at the limit", Repeat("车", 32256), 64512},
        {"emoji at the limit", Repeat("🎵", 16128), 64512},
        {"emoji one unit over", Repeat("🎵", 16128) + "a", 64514},
        {"invalid byte counts one unit", std::string(32255, 'a') + "\xff", 64512},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NimbusSdk::CloudArchiveSizeOf(c.content), c.bytes) << c.label;
        // The limit is inclusive: 64512 is stored, and 64514 is the next possible size because
        // sizes are always even.
        if (c.bytes <= NimbusSdk::kCloudArchiveMaxBytes) {
            EXPECT_NO_THROW(sdk->CloudArchive_SetData(c.label, 1, c.content)) << c.label;
            continue;
        }
        try {
            // Version 9 is valid, so the size alone must cause the throw. The catch block then
            // compares the whole message, which repeats the key, the version and the full content.
            sdk->CloudArchive_SetData(c.label, 9, c.content);
            ADD_FAILURE() << c.label << " was accepted";
        } catch (const SdkException& e) {
            EXPECT_EQ(std::string(e.what()), "超出存储大小64k（size:" + std::to_string(c.bytes) +
                                                 ">64512），请拆分成多个key，key:" + c.label +
                                                 " version:9   content:" + c.content);
        }
    }
    // 0 is the highest version refused; 1 was accepted in the loop above.
    for (int64_t version : {0, -1}) {
        try {
            sdk->CloudArchive_SetData("k", version, "v");
            ADD_FAILURE() << "version " << version << " was accepted";
        } catch (const SdkException& e) {
            EXPECT_EQ(std::string(e.what()), "version 需要大于0，当前为：" + std::to_string(version));
        }
    }
    // Only the accepted slots were stored.
    EXPECT_EQ(Keys(sdk).size(), 4u);
}

TEST_F(NimbusSdkCloudArchiveTest, ChannelsOutsideTheMiniGamesKeepTheArchiveOnTheDevice) {
    for (AppChannel channel : {AppChannel::Test, AppChannel::Google, AppChannel::Comet}) {
        // Both singletons would outlast a pass of the loop. Dropping them makes the next channel
        // choose and start its back end anew.
        NimbusSdk::SetInstanceNull();
        LocalHostCloudArchiveServer::ResetForTests();
        UseChannel(channel);
        NimbusSdk* sdk = NimbusSdk::Instance();
        EXPECT_TRUE(sdk->UseLocalHostCloudArchiveServer());
        ASSERT_TRUE(LocalHostCloudArchiveServer::HasInstance()) << "started by Init";
        EXPECT_TRUE(LocalHostCloudArchiveServer::Instance()->IsRunning());
        EXPECT_EQ(LocalHostCloudArchiveServer::Instance()->AutoSyncTime(), 30.0f);
        sdk->CloudArchive_SetData("slot", 2, "on the device");
        // An explicit sync must be possible on these channels too and must leave the slot as it
        // was written.
        sdk->CloudArchive_UploadSync();
        std::optional<CloudArchiveGetDateResult> slot;
        sdk->CloudArchive_GetData(
            "slot", [&](const CloudArchiveGetDateResult& r) { slot = r; },
            [](const std::string& e) { ADD_FAILURE() << e; });
        // There is no wait before this comparison, so the local back end has to answer inside the
        // call.
        EXPECT_EQ(slot, (CloudArchiveGetDateResult{"slot", 2, "on the device"}));
    }
}

TEST_F(NimbusSdkCloudArchiveTest, AMiniGameChannelUsesTheArchiveServiceAndRaisesTheSyncEvents) {
    TestSupport::LocalHttpServer server;
    FakeOrbitArchiveService service(server);
    OrbitApiSettings settings;
    settings.archiveEndpoint = service.endpoint();
    // The endpoint is overridden before this test first asks for the facade, so its requests go to
    // the local service.
    OrbitApiSettings::SetOverride(settings);
    UseChannel(AppChannel::ByteDanceMiniGame);
    NimbusSdk* sdk = NimbusSdk::Instance();
    EXPECT_FALSE(sdk->UseLocalHostCloudArchiveServer());
    // HasInstance only looks; Instance() would create the local server and spoil the check.
    EXPECT_FALSE(LocalHostCloudArchiveServer::HasInstance());

    int begins = 0, ends = 0;
    NimbusSdk::OnCloudArchiveSyncBeginEvent.Add([&] { ++begins; });
    NimbusSdk::OnCloudArchiveSyncEndEvent.Add([&] { ++ends; });
    std::optional<std::string> refused;
    sdk->CloudArchive_GetKeys([](const auto&) { ADD_FAILURE() << "answered before login"; },
                              [&](const std::string& e) { refused = e; });
    // Nothing has waited since the call, so the refusal must have come before GetKeys returned.
    EXPECT_EQ(refused, "userUnLogin");

    sdk->InitializeOrbitCloudArchive(77, "token-for-77");
    sdk->CloudArchive_SetData("save", 5, "cloud");
    sdk->CloudArchive_UploadSync();
    // The end event depends on the service's answer and needs real time. By then the begin event
    // must have been raised exactly once.
    ASSERT_TRUE(WaitReal([&] { return ends == 1; }));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(service.slots().at("save").content, "cloud");
    // This listing comes from the service, so it shows that the upload arrived there with its
    // version.
    EXPECT_EQ(Keys(sdk), (std::vector<ArchiveKeyInfo>{{"save", 5}}));
    EXPECT_EQ(sdk->GetOrbitCloudArchive()->gameObject()->name(), "OrbitCloudArchive");
}

}  // namespace
}  // namespace ArchiveTest
