/*
 * Checks the screenshot helpers: parsing a list of capture moments, naming the files, queueing
 * requests and writing PNGs. The writer is tested by decoding its output with Texture2D, so row
 * order and alpha are judged on a real image.
 */
#include "engine/platform/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/assets/Texture2D.h"

using namespace Engine;

namespace {

using Kind = Screenshot::Moment::Kind;

TEST(ScreenshotTest, MomentListsNameFramesSecondsScenesAndTheExit) {
    std::vector<Screenshot::Moment> m;
    std::string error;
    ASSERT_TRUE(Screenshot::ParseMoments("30, 2.5s,scene:Home+60 ,scene:Game,exit", m, &error)) << error;
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0].kind, Kind::Frame);
    EXPECT_EQ(m[0].frame, 30);
    EXPECT_EQ(m[1].kind, Kind::Seconds);
    EXPECT_DOUBLE_EQ(m[1].seconds, 2.5);
    EXPECT_EQ(m[2].kind, Kind::Scene);
    EXPECT_EQ(m[2].scene, "Home");
    EXPECT_EQ(m[2].sceneDelay, 60);
    EXPECT_EQ(m[3].scene, "Game");
    EXPECT_EQ(m[3].sceneDelay, 0);
    EXPECT_EQ(m[4].kind, Kind::Exit);

    for (const char* bad :
         {"", "0", "-3", "abc", "2.5x", "s", "-1s", "scene:", "scene:Home+x", "30,,40", "1e999s"}) {
        // Cleared each time so that the message found belongs to this input. The list still holds
        // the five moments from above at the first bad input, so a failed parse has to empty it.
        error.clear();
        EXPECT_FALSE(Screenshot::ParseMoments(bad, m, &error)) << bad;
        EXPECT_TRUE(m.empty()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(ScreenshotTest, SeveralCapturesGetNumberedFiles) {
    // The index counts from 0 and the number in the name from 1; a single capture keeps its name
    // unchanged.
    EXPECT_EQ(Screenshot::PathFor("out.png", 0, 1), "out.png");
    EXPECT_EQ(Screenshot::PathFor("shots/out.png", 0, 3), "shots/out-1.png");
    EXPECT_EQ(Screenshot::PathFor("shots/out.png", 2, 3), "shots/out-3.png");
    Screenshot::Request("a.png");
    Screenshot::Request("b.png");
    EXPECT_EQ(Screenshot::TakeRequests(), (std::vector<std::string>{"a.png", "b.png"}));
    // Taking the requests also clears them, so no capture is made twice.
    EXPECT_TRUE(Screenshot::TakeRequests().empty());
}

class ScreenshotFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/shot-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

TEST_F(ScreenshotFileTest, PngsAreWrittenTopRowFirstAndWhole) {
    // Two rows as GL reads them: the bottom row (red, green) first, then the top row (blue, white).
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0};
    // The folder "sub" does not exist yet; WritePng has to create it.
    const std::string path = dir + "/sub/frame.png";
    std::string error;
    ASSERT_TRUE(Screenshot::WritePng(path, 2, 2, rgba, &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> bytes;
    for (int c; (c = std::fgetc(f)) != EOF;)
        bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    Texture2D image;
    ASSERT_TRUE(image.LoadImage(bytes, &error)) << error;
    // Blue comes from the second row of the input, so the rows were flipped: y = 0 is the top of
    // the decoded image.
    EXPECT_EQ(image.GetPixel(0, 0), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(image.GetPixel(1, 0), glm::vec4(1, 1, 1, 1)) << "alpha is dropped: frames are opaque";
    EXPECT_EQ(image.GetPixel(0, 1), glm::vec4(1, 0, 0, 1));

    const std::string blocked = dir + "/file";
    // Leaves an empty plain file where the next call needs a directory.
    std::fclose(std::fopen(blocked.c_str(), "wb"));
    error.clear();
    EXPECT_FALSE(Screenshot::WritePng(blocked + "/frame.png", 2, 2, rgba, &error));
    EXPECT_NE(error.find(blocked), std::string::npos) << error;
    // A 3 x 2 image needs 24 bytes and rgba has 16.
    EXPECT_FALSE(Screenshot::WritePng(path, 3, 2, rgba, &error)) << "the pixels do not fill 3 x 2";
}

}  // namespace
