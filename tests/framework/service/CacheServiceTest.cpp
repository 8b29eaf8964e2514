/*
 * Checks a file cache that stores byte buffers in a Database folder below the persistent data
 * path. Writes finish in the background and their outcome is logged on the main thread, so a test
 * waits for pending writes before it looks at the disk, then runs a frame before it looks for the
 * log line. The fixture points the data path into its temp directory and puts the old path back
 * afterwards.
 */
#include "framework/service/CacheService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

using NimbusFramework::CacheService;
namespace fs = std::filesystem;

namespace {

class CacheServiceTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        previousDataPath = Engine::Paths::persistentDataPath();
        Engine::Paths::SetPersistentDataPath(tempDir() + "/data");
    }
    void TearDown() override {
        // Pending writes have to finish before the path is restored and the fixture is torn down,
        // or one could still be working in this test's folder.
        CacheService::WaitForPendingWrites();
        Engine::Paths::SetPersistentDataPath(previousDataPath);
        GameFixture::TearDown();
    }
    static std::vector<std::string> FilesUnder(const fs::path& dir) {
        std::vector<std::string> out;
        // With an error code, opening a missing folder gives the end iterator instead of throwing,
        // so such a folder simply yields an empty list.
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
             ++it)
            if (it->is_regular_file())
                out.push_back(fs::relative(it->path(), dir).string());
        return out;
    }
    std::string previousDataPath;
};

TEST_F(CacheServiceTest, WritesLandUnderTheDatabaseFolderWholeAndAreLogged) {
    EXPECT_EQ(CacheService::basePath(), tempDir() + "/data/Database/");
    EXPECT_FALSE(CacheService::HasFile("HOT01/HOT01.mp3"));

    CacheService::CreateDirectory("HOT01");
    std::vector<uint8_t> body(300000);
    // A varying pattern makes the comparison cover content as well as size. Values wrap at 256:
    // byte 37 is 259 - 256 = 3.
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<uint8_t>(i * 7);
    TestSupport::LogCapture log;
    CacheService::WriteFile("HOT01/HOT01.mp3", body);
    CacheService::WaitForPendingWrites();
    EXPECT_TRUE(log.lines().empty());  // reported on the main thread
    Frames(1);

    EXPECT_TRUE(CacheService::HasFile("HOT01/HOT01.mp3"));
    std::ifstream in(CacheService::basePath() + "HOT01/HOT01.mp3", std::ios::binary);
    std::vector<uint8_t> back{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(back, body);
    EXPECT_TRUE(log.Contains("文件保存成功:" + CacheService::basePath() + "HOT01/HOT01.mp3"));
    // The list must hold exactly this one file; a leftover temporary or partial file would appear
    // in it.
    EXPECT_EQ(FilesUnder(CacheService::basePath()), std::vector<std::string>{"HOT01/HOT01.mp3"});

    // Writing again replaces the file.
    CacheService::WriteFile("HOT01/HOT01.mp3", {1, 2, 3});
    CacheService::WaitForPendingWrites();
    // The size falls from 300000 to 3, so nothing of the old content remains after the new bytes.
    EXPECT_EQ(fs::file_size(CacheService::basePath() + "HOT01/HOT01.mp3"), 3u);
}

TEST_F(CacheServiceTest, AFailedWriteLeavesNoFileBehind) {
    TestSupport::LogCapture log;
    // WriteFile does not create parent folders, which is why the first test calls CreateDirectory
    // beforehand and why this write fails.
    CacheService::WriteFile("NoFolder/song.mp3", {1, 2, 3});
    CacheService::WaitForPendingWrites();
    Frames(1);
    EXPECT_FALSE(CacheService::HasFile("NoFolder/song.mp3"));
    EXPECT_TRUE(log.Contains("文件保存失败:" + CacheService::basePath() + "NoFolder/song.mp3,"));
    EXPECT_TRUE(FilesUnder(tempDir() + "/data").empty());
}

TEST_F(CacheServiceTest, NamesThatLeaveTheCacheFolderAreRefused) {
    fs::create_directories(tempDir() + "/data/Database");
    std::ofstream(tempDir() + "/data/secret.txt") << "outside";
    const std::string outside = tempDir() + "/data/secret.txt";
    for (const std::string& name :
         std::vector<std::string>{"../secret.txt", "a/../../secret.txt", outside, "", "./x", "a\\..\\b"}) {
        SCOPED_TRACE(name);
        TestSupport::LogCapture log;
        EXPECT_FALSE(CacheService::IsSafeName(name));
        EXPECT_FALSE(CacheService::HasFile(name));
        CacheService::WriteFile(name, {9, 9});
        CacheService::CreateDirectory(name.empty() ? "../up" : name);
        CacheService::WaitForPendingWrites();
        // One error comes from WriteFile and one from CreateDirectory; IsSafeName and HasFile
        // refuse a name without logging an error.
        EXPECT_EQ(log.ErrorCount(), 2);
    }
    EXPECT_EQ(FilesUnder(tempDir() + "/data"), std::vector<std::string>{"secret.txt"});
    // The 7 bytes are the word written above; a write that got through would have left 2.
    EXPECT_EQ(fs::file_size(outside), 7u);
    EXPECT_TRUE(CacheService::IsSafeName("HOT01/HOT01.mp3"));
}

}  // namespace
