/*
 * Drives the game's --import option from outside with generated audio files and checks exit codes,
 * printed lines and the files left under data/Imported. The first test goes from a mixed folder of
 * good and bad files, through a repeated import, to a race on an imported song, all on one data
 * folder. The second holds the folder's lock in the test process itself while the importer is
 * started, then lets go and tries again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/platform/FolderLock.h"
#include "tests/e2e/race/E2ERun.h"
#include "tests/support/GrooveWav.h"
#include "tests/support/Id3Tag.h"

namespace fs = std::filesystem;
using nlohmann::json;

using TestSongs::WriteWav;

namespace {

float Groove(double t) {
    return TestSongs::Groove(t, 126.0);
}

// A 44.1 kHz stereo 16-bit WAV header for `frames` frames; the caller decides how much data follows.
std::string WavHeader(uint32_t frames) {
    // WAV stores its numbers with the lowest byte first, whatever the byte order of the machine
    // running the test.
    auto u32 = [](uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    // Two channels of two bytes make 4 bytes a frame. Three hours is 476,280,000 frames or
    // 1,905,120,000 bytes, which still fits in 32 bits; the limit is just under 2^30 frames.
    const uint32_t bytes = frames * 4;
    // The explicit length 4 is needed because these literals contain zero bytes, at which a plain
    // conversion to std::string would stop.
    return "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + std::string("\x01\x00\x02\x00", 4) + u32(44100) +
           u32(44100 * 4) + std::string("\x04\x00\x10\x00", 4) + "data" + u32(bytes);
}

// A file that cannot be opened reads as an empty string, so callers assert on emptiness before
// they build on the contents.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns the lines that begin with the prefix; a match later in a line does not count. The last
// line is included even when the text has no closing line break.
std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(at, prefix.size(), prefix) == 0)
            lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Every file the library holds, relative to the data folder.
std::vector<std::string> LibraryFiles(const std::string& data) {
    std::vector<std::string> files;
    std::error_code ec;
    // With the error_code form, a library folder that does not exist gives an empty list instead
    // of an exception.
    for (auto it = fs::recursive_directory_iterator(data + "/Imported", ec); !ec && it != fs::end(it); ++it)
        if (it->is_regular_file())
            files.push_back(fs::relative(it->path(), data).string());
    // Directory order is unspecified; sorting lets two listings be compared directly to show that
    // nothing was added or removed.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ImportE2E, GoodFilesImportAndRaceWhileEveryBadOneIsNamedWithItsReason) {
    E2E::TempDir dir;
    const std::string in = dir.File("in");
    fs::create_directories(in);
    WriteWav(in + "/groove.wav", 44100, 2, 50.0, Groove);
    const std::string shipped =
        ReadAll(std::string(TEMPODRIVE_BINARY_DIR) + "/generated-assets/GLOBAL/HOT01.mp3");
    ASSERT_FALSE(shipped.empty());
    // Unicode tags, a 20 MB "picture" that is no picture, and a name with a line break and quotes.
    const std::string tagged = in + "/night \"drive\"\n☆.mp3";
    // The tag goes in front of real MP3 data, so the file stays playable while its 20 MiB picture
    // block holds only the letter p.
    std::ofstream(tagged, std::ios::binary)
        << TestSongs::Id3(u"夜行高速 🚗", u"Ørkester Ñeon", std::string(20u << 20, 'p')) << shipped;

    // The bad ones, with what the message must say.
    struct Bad {
        std::string name;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    // Each entry pairs a file that fails for a single cause with the words expected in its
    // message. The cases stay apart on purpose: silence.wav and phone.wav both last 40 seconds, so
    // their length is not what gets them refused.
    const std::vector<Bad> bad = {
        {"readme.mp3", [](const std::string& p) { std::ofstream(p) << std::string(5000, 'x'); },
         "不是可识别的音频文件"},
        {"empty.flac", [](const std::string& p) { std::ofstream(p).close(); }, "文件为空"},
        {"blip.wav", [](const std::string& p) { WriteWav(p, 44100, 2, 0.5, Groove); }, "太短"},
        {"silence.wav", [](const std::string& p) { WriteWav(p, 44100, 2, 40, [](double) { return 0.0f; }); },
         "静音"},
        {"phone.wav", [](const std::string& p) { WriteWav(p, 8000, 1, 40, Groove); }, "采样率过低"},
        // Three hours of (sparse) silence: refused from its header, never read through.
        {"three hours.wav",
         [](const std::string& p) {
             // Only the 44 header bytes are written; resizing then extends the file to the length
             // the header announces, and the added bytes read as zeros.
             std::ofstream(p, std::ios::binary) << WavHeader(3u * 3600u * 44100u);
             fs::resize_file(p, 44 + 3ull * 3600 * 44100 * 4);
         },
         "太长"},
    };
    for (const Bad& b : bad)
        b.make(in + "/" + b.name);

    const std::string data = dir.File("data");
    const E2E::RunResult first = E2E::Run(dir, {"--import", in});
    // The exit status is 5 although two songs were imported: a batch with refused files does not
    // end with 0.
    EXPECT_EQ(first.status, 5) << first.out << first.err;
    const std::vector<std::string> imported = Lines(first.out, "已导入 ");
    ASSERT_EQ(imported.size(), 2u) << first.out;
    const std::vector<std::string> failed = Lines(first.out, "导入失败 ");
    // Equal counts together with the loop below mean that each bad file has its own failure line
    // and no good file is among them.
    EXPECT_EQ(failed.size(), bad.size()) << first.out;
    for (const Bad& b : bad) {
        bool named = false;
        for (const std::string& line : failed)
            named =
                named || (line.find(b.name) != std::string::npos && line.find(b.reason) != std::string::npos);
        EXPECT_TRUE(named) << b.name << " / " << b.reason << "\n" << first.out;
    }
    const std::vector<std::string> files = LibraryFiles(data);
    EXPECT_EQ(files.size(), 7u);  // the list, and audio, beat map and cover of each song
    // No temporary piece may remain in the library, neither from the refused files nor from the
    // finished ones.
    for (const std::string& f : files)
        EXPECT_EQ(f.find(".part"), std::string::npos) << f;

    const json library = json::parse(ReadAll(data + "/Imported/ImportedMusic.json"));
    ASSERT_EQ(library.at("songs").size(), 2u);
    std::string taggedId;
    // The id is needed for the race below, and the artist tag tells this song from groove.wav,
    // whose entry is the other one.
    for (const json& song : library.at("songs"))
        if (song.at("artist") == "Ørkester Ñeon") {
            taggedId = song.at("id");
            EXPECT_EQ(song.at("name"), "夜行高速 🚗");
        }
    ASSERT_FALSE(taggedId.empty()) << library.dump(2);

    // The same files again add nothing.
    const E2E::RunResult again = E2E::Run(dir, {"--import", in + "/groove.wav", tagged});
    // Files already in the library are reported as present and count as success, hence 0 here and
    // not 5.
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(Lines(again.out, "已存在 ").size(), 2u) << again.out;
    // The same names as before show that no second copy was stored under another name.
    EXPECT_EQ(LibraryFiles(data), files);

    // A later run lists the song and races it to its settlement under its own name.
    const E2E::RunResult race =
        E2E::Run(dir, {"--autoplay", "--song", taggedId, "--races", "1", "--max-seconds", "600"});
    ASSERT_EQ(race.status, 0) << race.err;
    const json& result = race.report.at("races").at(0);
    EXPECT_EQ(result.at("song"), taggedId);
    EXPECT_EQ(result.at("songName"), "夜行高速 🚗");
    EXPECT_EQ(result.at("songArtist"), "Ørkester Ñeon");
    const std::vector<std::string> states = E2E::States(result);
    EXPECT_NE(std::find(states.begin(), states.end(), "GameSettlementState"), states.end());
}

// A game holding the data folder keeps --import out of its library (the game's own scan writes there).
TEST(ImportE2E, ImportIsRefusedWhileAGameHoldsTheDataFolder) {
    E2E::TempDir dir;
    WriteWav(dir.File("groove.wav"), 44100, 2, 30.0, Groove);
    fs::create_directories(dir.File("data"));
    Engine::FolderLock game;
    std::string why;
    // The lock is taken in this process and the importer runs in another, so the refusal is tested
    // across processes as it would occur with a running game.
    ASSERT_TRUE(game.Acquire(dir.File("data"), why)) << why;
    const E2E::RunResult refused = E2E::Run(dir, {"--import", dir.File("groove.wav")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--data-dir"), std::string::npos) << refused.err;
    // The refusal has to come before any writing: not even an empty song list may appear.
    EXPECT_FALSE(fs::exists(dir.File("data/Imported/ImportedMusic.json")));
    game.Release();
    // The same command now succeeds, which shows that the held lock was the only reason for the
    // refusal.
    const E2E::RunResult imported = E2E::Run(dir, {"--import", dir.File("groove.wav")});
    EXPECT_EQ(imported.status, 0) << imported.out;
    EXPECT_EQ(Lines(imported.out, "已导入 ").size(), 1u) << imported.out;
}

}  // namespace
