/*
 * Runs the generator on a small set of tables and looks at the files it leaves. The fixture gives
 * each test its own folder, holding the icon list and the output, so a test can rewrite the list,
 * damage files or generate twice. The checker is tested against the same output: it must accept a
 * fresh run and name each kind of damage.
 */
#include "IconGenerator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "IconCheck.h"
#include "PngFile.h"

namespace fs = std::filesystem;

namespace IconGen {
namespace {

class IconGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("icongen-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left after a crash, since old
        // files could hide a missing one.
        fs::remove_all(root);
        fs::create_directories(root);
        config = std::string(ICONGEN_TESTDATA) + "/extra_vehicle";
        WriteList({"Coin", "Key"});
    }
    void TearDown() override { fs::remove_all(root); }

    // Replaces the list; the two heads stay the same, so tests vary just the interface icons. The
    // stream is a temporary that closes at the end of its statement, so the file is complete
    // before Generate reads it.
    void WriteList(const std::vector<std::string>& ui) {
        nlohmann::json j = {{"heads", {"head", "head1"}}, {"ui", ui}};
        std::ofstream(root / "icons.json") << j.dump();
    }
    // Returns the generator's exit code. The output folder is not emptied first, which lets a
    // second call show how old files are treated.
    int Generate() {
        IconGenerator::Options o;
        o.configDir = config;
        o.iconList = (root / "icons.json").string();
        o.outDir = (root / "out").string();
        o.jobs = 4;
        return IconGenerator::Run(o);
    }
    std::vector<std::string> Problems() {
        return IconCheck::Problems((root / "out").string(), config, (root / "icons.json").string());
    }

    // Holds icons.json and out; removed after each test.
    fs::path root;
    std::string config;
};

TEST_F(IconGeneratorTest, WritesEveryIconAndAtlasTheCheckAccepts) {
    ASSERT_EQ(Generate(), 0);
    EXPECT_TRUE(Problems().empty());
    for (const char* file :
         {"VehicleIcon/VehicleIcon1.png", "VehicleIcon/VehicleIcon99.png", "Spray/Spray1.png",
          "Tyre/Tyre0.png", "Head/head.png", "Head/head1.png", "UI/Icon/Key.png"}) {
        EXPECT_TRUE(fs::exists(root / "out" / file)) << file;
    }

    // The atlas table names its texture and one cell per icon, inside the texture.
    std::ifstream in(root / "out/VehicleIcon/_VehicleIcon.spriteatlas");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json table = nlohmann::json::parse(text.str());
    EXPECT_EQ(table["texture"], "_VehicleIcon.png");
    ASSERT_EQ(table["sprites"].size(), 2u);
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    std::string error;
    ASSERT_TRUE(PngFile::Read((root / "out/VehicleIcon/_VehicleIcon.png").string(), w, h, px, error))
        << error;
    for (const char* name : {"VehicleIcon1", "VehicleIcon99"}) {
        const nlohmann::json& r = table["sprites"][name];
        ASSERT_TRUE(r.is_array()) << name;
        // A cell is stored as x, y, width, height, so position plus size must not pass the
        // texture's edge.
        EXPECT_LE(r[0].get<int>() + r[2].get<int>(), w);
        EXPECT_LE(r[1].get<int>() + r[3].get<int>(), h);
        // The cell holds the icon: something is drawn in it.
        bool drawn = false;
        for (int y = r[1].get<int>(); y < r[1].get<int>() + r[3].get<int>() && !drawn; ++y) {
            for (int x = r[0].get<int>(); x < r[0].get<int>() + r[2].get<int>() && !drawn; ++x) {
                // Pixels are four bytes each in rows of w, and offset 3 is alpha. Both loops stop
                // at the first pixel that is more than half opaque.
                drawn = px[(static_cast<size_t>(y) * w + x) * 4 + 3] > 128;
            }
        }
        EXPECT_TRUE(drawn) << name;
    }

    // The sliced frames: round corners clear, the border's inner corner and the middle solid, the
    // border beside the PNG and at half size in the atlas of half-size cells.
    for (const char* name : {"Panel", "Button", "Pill", "Outline"}) {
        const fs::path png = root / "out/UI/Frame" / (std::string(name) + ".png");
        ASSERT_TRUE(PngFile::Read(png.string(), w, h, px, error)) << error;
        // Captures by reference, so it reads the image and width loaded for the current frame.
        auto alpha = [&](int x, int y) { return px[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
        std::ifstream metaIn(root / "out/UI/Frame" / (std::string(name) + ".sprite"));
        // With exceptions off, bad or missing text gives a discarded value, which the assertion
        // below reports along with the frame's name.
        const nlohmann::json meta = nlohmann::json::parse(metaIn, nullptr, false);
        ASSERT_TRUE(meta.is_object() && meta["border"].is_array()) << name;
        // Index 0 is the left border and index 3 the top one.
        const int left = meta["border"][0], top = meta["border"][3];
        EXPECT_EQ(alpha(0, 0), 0) << name;
        EXPECT_EQ(alpha(w - 1, 0), 0) << name;
        if (std::string(name) == "Outline") {
            EXPECT_GT(alpha(left, 3), 200) << "the line runs along the top edge";
            EXPECT_EQ(alpha(w / 2, h / 2), 0) << "and leaves the middle clear";
        } else {
            EXPECT_GT(alpha(left, top), 200) << name << ": the corner's curve ends inside the border";
            EXPECT_GT(alpha(w / 2, h / 2), 250) << name;
        }
        std::ifstream atlasIn(root / "out/UI/Frame/_Frame.spriteatlas");
        const nlohmann::json atlas = nlohmann::json::parse(atlasIn, nullptr, false);
        // Cells are half size, so the border must be halved too, or the stretched corners would be
        // cut in the wrong place.
        EXPECT_EQ(atlas["sprites"][name]["border"][0], left / 2) << name;
    }
}

TEST_F(IconGeneratorTest, CheckReportsMissingAndBrokenFiles) {
    ASSERT_EQ(Generate(), 0);
    fs::remove(root / "out/Spray/Spray1.png");
    std::ofstream(root / "out/Tyre/Tyre0.png", std::ios::trunc) << "not a png";
    // This one file causes two problems: head1 has no entry, and the cell of head ends at 900 +
    // 256 = 1156, past the texture's edge.
    std::ofstream(root / "out/Head/_PlayerHead.spriteatlas", std::ios::trunc)
        << R"({"texture": "_PlayerHead.png", "sprites": {"head": [900, 0, 256, 256]}})";
    fs::remove(root / "out/UI/Frame/Panel.sprite");
    const std::vector<std::string> problems = Problems();
    auto has = [&](const std::string& text) {
        for (const std::string& p : problems) {
            if (p.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has("Spray/Spray1.png: missing"));
    EXPECT_TRUE(has("Tyre/Tyre0.png: does not decode"));
    EXPECT_TRUE(has("Head/_PlayerHead.spriteatlas: no sprite head1"));
    EXPECT_TRUE(has("sprite head lies outside"));
    EXPECT_TRUE(has("UI/Frame/Panel.sprite: missing"));
    // Four damaged files give five problems, as the atlas counts twice. The exact count also
    // catches false reports about files left intact.
    EXPECT_EQ(problems.size(), 5u);
}

TEST_F(IconGeneratorTest, RemovesIconsDroppedFromTheList) {
    ASSERT_EQ(Generate(), 0);
    ASSERT_TRUE(fs::exists(root / "out/UI/Icon/Key.png"));
    WriteList({"Coin"});
    // The second run writes into the same folder, so Key.png goes away only if the generator
    // deletes it.
    ASSERT_EQ(Generate(), 0);
    EXPECT_FALSE(fs::exists(root / "out/UI/Icon/Key.png"));
    EXPECT_TRUE(fs::exists(root / "out/UI/Icon/Coin.png"));
    EXPECT_TRUE(Problems().empty());
}

TEST_F(IconGeneratorTest, RefusesAnIconWithoutADrawing) {
    WriteList({"Coin", "Spaceship"});
    EXPECT_EQ(Generate(), 1);
    // Coin does have a drawing, so its absence shows that the whole list is refused before this
    // icon is written.
    EXPECT_FALSE(fs::exists(root / "out/UI/Icon/Coin.png"));
}

}  // namespace
}  // namespace IconGen
