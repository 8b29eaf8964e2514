/*
 * Runs whole song imports against a temporary folder, then tests the text cleaning, beat map
 * editing and tempo steps on their own. The import tests write an audio file to the in folder,
 * load a library rooted under data, pass the file through MusicImporter, and read the results back
 * from the library's paths. Keeping the two folders apart lets a test count or walk what the
 * import itself wrote. A library must be loaded before an importer uses it.
 */
#include "data/music/import/MusicImporter.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "data/music/import/BeatMapAdjuster.h"
#include "data/music/import/BeatMapMaker.h"
#include "data/music/import/CoverMaker.h"
#include "data/music/import/ImportedMusicLibrary.h"
#include "data/music/import/TagReader.h"
#include "engine/assets/Texture2D.h"
#include "tests/support/GrooveWav.h"

using TempoDrive::BeatMapAdjuster;
using TempoDrive::BeatMapMaker;
using TempoDrive::CoverMaker;
using TempoDrive::ImportedMusicLibrary;
using TempoDrive::MusicImporter;
using TempoDrive::TagReader;
namespace fs = std::filesystem;
using TestSongs::Groove;
using TestSongs::WriteWav;

namespace {

// Gives each import test its own folder, named after the running test, and deletes it afterwards.
class MusicImporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("td-import-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name; old library files
        // would turn a first import into a duplicate. The data folder is not created here, so the
        // first Load starts without one.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "in");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string In(const std::string& name) const { return (m_dir / "in" / name).string(); }
    std::string Root() const { return (m_dir / "data" / ImportedMusicLibrary::kFolder).string(); }

    // Files under the data folder, to prove a refused file leaves nothing behind.
    size_t DataFileCount() const {
        // With the error code, a data folder that does not exist yet counts as 0 files instead of
        // throwing.
        size_t n = 0;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(m_dir / "data", ec); !ec && it != fs::end(it); ++it)
            n += it->is_regular_file() ? 1 : 0;
        return n;
    }

    fs::path m_dir;
};

// Binary mode keeps the bytes unchanged for PNG and MP3 data. A file that cannot be opened reads
// as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(MusicImporterTest, ImportsASongOnceByContentAndRefusesBadFilesWithTheirReason) {
    // Sixty seconds at 120 BPM put a beat every 500 ms, about 120 in all; the limits below rest on
    // these numbers.
    WriteWav(In("groove.wav"), 44100, 2, 60.0, [](double t) { return Groove(t, 120.0); });
    ImportedMusicLibrary library(Root());
    std::string error;
    ASSERT_TRUE(library.Load(error)) << error;
    MusicImporter importer(library);

    std::vector<float> progress;
    const auto first = importer.Import(In("groove.wav"), [&](float p) { progress.push_back(p); });
    ASSERT_EQ(first.status, MusicImporter::Status::Imported) << first.reason;
    EXPECT_TRUE(ImportedMusicLibrary::IsImportedId(first.entry.id));
    EXPECT_EQ(first.entry.name, "groove");
    EXPECT_NEAR(first.entry.bpm, 120.0, 2.0);
    EXPECT_TRUE(library.IsComplete(first.entry.id));
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    // The beat map: on the beats, ascending, one climax jump in the loud half.
    BeatMapAdjuster::Points points;
    ASSERT_TRUE(BeatMapAdjuster::Load(library.BeatMapPath(first.entry.id), points, error)) << error;
    // Asks for a point on more than about half of the beats, which also keeps the checks below
    // from passing on a nearly empty map.
    ASSERT_GT(points.size(), 60u);
    int climaxes = 0;
    int onBeat = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(points[i].timeMs, points[i - 1].timeMs);
        }
        // The jump is measured from startHigh to the point after it: that landing must come after
        // 29000 ms and leave a gap of at least two beats.
        if (points[i].pressKey == "startHigh") {
            ++climaxes;
            EXPECT_GT(points[i + 1].timeMs, 29000);
            EXPECT_GE(points[i + 1].timeMs - points[i].timeMs, 1000);
        }
        // The remainder wraps at the beat, so both ends count as near: 12480 ms leaves 480, which
        // is 20 ms early, and 12530 leaves 30, which is late. 12200 leaves 200 and is off the
        // beat.
        const int phase = points[i].timeMs % 500;
        onBeat += (phase < 40 || phase > 460) ? 1 : 0;
    }
    EXPECT_EQ(climaxes, 1);
    EXPECT_GT(onBeat, static_cast<int>(points.size() * 9 / 10));

    // The same bytes under another name are the same song; a restart's library lists it.
    fs::copy_file(In("groove.wav"), In("copy of groove.wav"));
    const auto again = importer.Import(In("copy of groove.wav"));
    EXPECT_EQ(again.status, MusicImporter::Status::AlreadyThere);
    EXPECT_EQ(again.entry.id, first.entry.id);
    // Taken after the successful import, so the comparison further down sees just the files that
    // refused imports would add.
    const size_t files = DataFileCount();

    struct Bad {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    // The last three are readable WAV files that each break one rule: length, sample rate, or
    // having a beat. The silent one is long enough and at a normal rate, so it gets as far as beat
    // detection.
    const std::vector<Bad> bad = {
        {"empty.mp3", [](const std::string& p) { std::ofstream(p).close(); }, "文件为空"},
        {"notes.ogg", [](const std::string& p) { std::ofstream(p) << std::string(4000, 'x'); },
         "不是可识别的音频文件"},
        {"half.wav",
         [](const std::string& p) { WriteWav(p, 44100, 2, 0.5, [](double t) { return Groove(t, 120); }); },
         "太短"},
        {"phone.wav",
         [](const std::string& p) { WriteWav(p, 8000, 1, 40, [](double t) { return Groove(t, 120); }); },
         "采样率过低"},
        {"silence.wav", [](const std::string& p) { WriteWav(p, 44100, 2, 40, [](double) { return 0.0f; }); },
         "没有检测到节拍"},
    };
    for (const Bad& b : bad) {
        b.make(In(b.name));
        const auto outcome = importer.Import(In(b.name));
        EXPECT_EQ(outcome.status, MusicImporter::Status::Failed) << b.name;
        EXPECT_NE(outcome.reason.find(b.reason), std::string::npos) << b.name << ": " << outcome.reason;
    }
    EXPECT_EQ(library.entries().size(), 1u);
    EXPECT_EQ(DataFileCount(), files);

    // A second library on the same folder shares no memory with the first, so the entry it lists
    // must have come from disk.
    ImportedMusicLibrary reread(Root());
    ASSERT_TRUE(reread.Load(error));
    ASSERT_EQ(reread.entries().size(), 1u);
    EXPECT_EQ(reread.entries()[0].id, first.entry.id);
}

TEST_F(MusicImporterTest, TakesTitleArtistAndCoverFromTheTags) {
    const std::string mp3 = std::string(TEMPODRIVE_BINARY_DIR) + "/generated-assets/GLOBAL/HOT01.mp3";
    ASSERT_TRUE(fs::exists(mp3));
    // A red 40 x 20 PNG as the front cover.
    Engine::Texture2D red(40, 20);
    std::vector<uint8_t> rgba(40 * 20 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 250;
        rgba[i + 3] = 255;
    }
    const std::string png = In("cover.png");
    std::string error;
    ASSERT_TRUE(TempoDrive::CoverMaker::WritePng(
        png,
        [&] {
            // The picture is a square of kSize pixels a side. The vector starts at zero, so green
            // and blue stay 0, and alpha has to be set or the red would be transparent.
            std::vector<uint8_t> square(CoverMaker::kSize * CoverMaker::kSize * 4);
            for (size_t i = 0; i < square.size(); i += 4) {
                square[i] = 250;
                square[i + 3] = 255;
            }
            return square;
        }(),
        error))
        << error;
    const std::string picture = ReadAll(png);

    // ID3v2.3: UTF-16 title with a line break and a right-to-left override, artist, front cover.
    auto frame = [](const char* id, const std::string& body) {
        std::string f(id, 4);
        const uint32_t n = static_cast<uint32_t>(body.size());
        f += {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
              static_cast<char>(n)};
        f += std::string(2, '\0');
        return f + body;
    };
    // The leading 01 announces UTF-16 and ff fe its byte order, low byte first, so 夜 (U+591C) is
    // written as 1C 59. Two zero bytes end the text.
    auto utf16 = [](const std::u16string& text) {
        std::string out = "\x01\xff\xfe";
        for (char16_t c : text) {
            out += static_cast<char>(c & 0xFF);
            out += static_cast<char>(c >> 8);
        }
        return out + std::string(2, '\0');
    };
    // The length 13 is needed because the picture header contains zero bytes: one for the
    // encoding, nine for the type, one to end it, one for the picture kind, and one for an empty
    // description.
    const std::string frames = frame("TIT2", utf16(u"夜行\n高速\u202E ☆")) +
                               frame("TPE1", utf16(u"Neon Ørkester")) +
                               frame("APIC", std::string("\0image/png\0\x03\0", 13) + picture);
    const uint32_t size = static_cast<uint32_t>(frames.size());
    // Unlike the frame sizes, the tag size carries 7 bits per byte: 300 becomes 0, 0, 2, 44. It
    // counts the frames without this ten-byte header; a wrong value would make a reader look for
    // the audio in the wrong place.
    std::string tag = "ID3\x03";
    tag += {'\0',
            '\0',
            static_cast<char>((size >> 21) & 0x7F),
            static_cast<char>((size >> 14) & 0x7F),
            static_cast<char>((size >> 7) & 0x7F),
            static_cast<char>(size & 0x7F)};
    // The path leads back into the in folder, so this is the file imported below. Its name holds
    // dots, quotes and angle brackets, which must not steer where the library writes.
    std::ofstream(In("../in/<..>\"weird\" name?.mp3"), std::ios::binary) << tag << frames << ReadAll(mp3);

    ImportedMusicLibrary library(Root());
    ASSERT_TRUE(library.Load(error));
    const auto outcome = MusicImporter(library).Import(In("<..>\"weird\" name?.mp3"));
    ASSERT_EQ(outcome.status, MusicImporter::Status::Imported) << outcome.reason;
    // The line break becomes a space, and the override together with the space after it leaves a
    // single one.
    EXPECT_EQ(outcome.entry.name, "夜行 高速 ☆");
    EXPECT_EQ(outcome.entry.artist, "Neon Ørkester");
    EXPECT_NEAR(outcome.entry.bpm, 118.0, 2.0);
    Engine::Texture2D cover;
    ASSERT_TRUE(cover.LoadImage([&] {
        const std::string bytes = ReadAll(library.CoverPath(outcome.entry.id));
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }()));
    EXPECT_EQ(cover.width(), CoverMaker::kSize);
    EXPECT_GT(cover.GetPixel(128, 128).r, 0.9f);
    EXPECT_LT(cover.GetPixel(128, 128).g, 0.1f);
    // Everything it wrote lies in the library's folder.
    for (const auto& entry : fs::recursive_directory_iterator(m_dir / "data"))
        EXPECT_EQ(entry.path().string().rfind(Root(), 0), 0u) << entry.path();
}

TEST(TagReaderTest, CleanTextKeepsPrintableUtf8Only) {
    // Runs of blanks shrink to one space and the ends are trimmed. Invalid bytes vanish without a
    // gap, so "over" and "long" join up, whereas the right-to-left override turns into a space.
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"  Night\tDrive \n", "Night Drive"},     {"夜行\u3000高速", "夜行 高速"},
        {"bad \xff\xfe bytes \xc3", "bad bytes"}, {"over\xc0\xaflong", "overlong"},
        {"rtl\u202Eoverride", "rtl override"},    {"emoji 🚗", "emoji 🚗"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagReader::CleanText(c.in), c.out) << c.in;
    EXPECT_EQ(TagReader::CleanText(std::string(500, 'a')).size(), TagReader::kMaxTextChars);
    // The limit counts characters, not bytes: each 日 takes three bytes, and two of them are kept
    // whole.
    EXPECT_EQ(TagReader::CleanText("日日日日", 2), "日日");
}

TEST(BeatMapAdjusterTest, TapsLateOnEightBeatsMoveTheMapByTheirOffset) {
    BeatMapAdjuster::Points points;
    for (int i = 0; i < 40; ++i)
        points.push_back({1000 + i * 500, i == 20 ? "startHigh" : "light"});
    // Eight taps from 3060 to 6560 ms, each 60 ms after its beat. With the slip of 240 ms added,
    // the median stays 60, while a mean would give 80.
    std::vector<int> taps;
    for (int i = 4; i < 12; ++i)
        taps.push_back(1000 + i * 500 + 60);
    taps.push_back(1000 + 13 * 500 + 240);  // a slip: far off, outvoted by the median
    int shift = 0;
    std::string error;
    BeatMapAdjuster::Points moved = points;
    ASSERT_TRUE(BeatMapAdjuster::Rephase(moved, taps, 30000, shift, error)) << error;
    EXPECT_EQ(shift, 60);
    ASSERT_EQ(moved.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(moved[i].timeMs, points[i].timeMs + 60);

    // Seven taps are too few, and a refused call must leave the map where it was.
    taps.resize(7);
    moved = points;
    EXPECT_FALSE(BeatMapAdjuster::Rephase(moved, taps, 30000, shift, error));
    EXPECT_EQ(moved[0].timeMs, points[0].timeMs);

    // A 100 bpm map on the off-beats: taps on the true beats, halfway between, move it onto them.
    BeatMapAdjuster::Points slow;
    for (int i = 0; i < 40; ++i)
        slow.push_back({1000 + i * 600, "light"});
    // The taps lie 300 to 308 ms after a beat, so moving the map forward by about 304 or back by
    // about 296 fits equally well. The checks therefore take the size of the shift and the
    // distance to a tap modulo the 600 ms beat.
    std::vector<int> between;
    for (int i = 4; i < 13; ++i)
        between.push_back(1000 + i * 600 + 300 + (i % 3) * 4);
    moved = slow;
    ASSERT_TRUE(BeatMapAdjuster::Rephase(moved, between, 30000, shift, error)) << error;
    EXPECT_NEAR(std::abs(shift), 300, 8);
    // Adding 6000, ten whole beats, keeps the left side of % positive without changing the
    // remainder.
    EXPECT_NEAR((moved[10].timeMs - between[0] + 6000) % 600, 0, 8);

    BeatMapAdjuster::Points half = points;
    BeatMapAdjuster::Halve(half);
    EXPECT_EQ(half.size(), 20u);
    EXPECT_EQ(
        std::count_if(half.begin(), half.end(), [](const auto& p) { return p.pressKey == "startHigh"; }), 1);
    BeatMapAdjuster::Double(half);
    // Twenty points have 19 gaps; one new point goes into each except the gap after startHigh, so
    // 20 + 18 = 38.
    EXPECT_EQ(half.size(), 38u);  // not into the climax jump
    // A shift never moves beats out of the song.
    BeatMapAdjuster::Points early = points;
    // The first point would land at -200 ms and is dropped; the second moves from 1500 to 300 and
    // becomes the front.
    BeatMapAdjuster::Shift(early, -1200, 30000);
    EXPECT_GE(early.front().timeMs, 0);
    EXPECT_EQ(early.size(), points.size() - 1);
}

// Beats on 11.6 ms analysis frames at 128 BPM (gaps of 40 and 41 frames): the tempo is still 128.
TEST(BeatMapMakerTest, TempoComesFromTheBeatsSpansNotFromQuantisedGaps) {
    const double frame = 512.0 / 44100.0;
    std::vector<double> beats;
    // Rounding to whole frames makes single gaps misleading: 40 frames read as about 129.2 BPM and
    // 41 as about 126.0, both outside the tolerance of 0.2. Over the full span of 199 beats the
    // rounding error nearly disappears.
    for (int i = 0; i < 200; ++i)
        beats.push_back(std::round((1.0 + i * 60.0 / 128.0) / frame) * frame);
    // The last beat falls near 94.3 s, so 100 s of constant level cover them all.
    const std::vector<float> mono(static_cast<size_t>(100 * 44100), 0.1f);
    BeatMapMaker::Result map;
    std::string error;
    ASSERT_TRUE(BeatMapMaker::Make(beats, mono, 44100, map, error)) << error;
    EXPECT_NEAR(map.bpm, 128.0, 0.2);
}
