/*
 * Gathers the problems of a content folder instead of stopping at the first one. The catalogue is
 * read first and yields the songs to look for; the guide songs join that list afterwards, and the
 * atlas data is loaded once. Worker threads then take songs from a shared counter and check each
 * one's audio, beat map and cover. They share the song list and atlas data for reading and report
 * through one locked problem list. That list is printed only after the threads have joined, and
 * decides the exit status.
 */
#include "ContentCheck.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "AudioProbe.h"
#include "BeatMap.h"
#include "CoverAtlas.h"
#include "RegionTable.h"

namespace SongSynth {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The tutorial songs are not catalogue rows; the game builds them from their id.
const std::vector<std::pair<std::string, std::string>>& GuideSongs() {
    // Each pair is an id and the region folder that holds its audio.
    static const std::vector<std::pair<std::string, std::string>> guides = {
        {"Guide", "GLOBAL"}, {"ID_Guide", "ID"}, {"BR_Guide", "BR"}, {"MX_Guide", "MX"}};
    return guides;
}

// Each of these must be a string in a catalogue row; the later reads in CheckCatalogue depend on
// that.
const char* const kRowFields[] = {"musicId",    "orderNumber", "musicName", "singerName",
                                  "coverFile",  "style",       "musicFile", "unlockType",
                                  "unlockCost", "ex_listen",   "json_brc",  "ex_language"};

// Accepts one leading sign, so "+5" passes, while "-" alone and empty text fail because no digit
// is left.
bool IsDecimal(const std::string& s) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    return i < s.size() && std::all_of(s.begin() + static_cast<long>(i), s.end(),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Empty text counts as blank, since all_of over nothing is true.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Ids become file names under the generated folder, so slashes, dots and empty text are refused.
bool IsSafeId(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// Add takes the lock because worker threads report at the same time. Empty, Count and Print take
// none, so they may be called only while no thread can add. Print sorts a copy, which makes the
// output independent of thread timing.
class Problems {
public:
    void Add(const std::string& file, const std::string& message) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Lines.push_back("error: " + file + ": " + message);
    }
    bool Empty() const { return m_Lines.empty(); }
    size_t Count() const { return m_Lines.size(); }
    void Print() const {
        std::vector<std::string> sorted = m_Lines;
        std::sort(sorted.begin(), sorted.end());
        for (const std::string& l : sorted) {
            std::fprintf(stderr, "%s\n", l.c_str());
        }
    }

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
};

struct Song {
    std::string id;
    std::string region;
};

// `ok` says whether the file could be opened, so an empty file gives true with empty text, and
// callers can tell it from a missing one.
std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the songs whose files can be looked up: rows with all fields, a well-formed id and a
// known region. A row with another fault, such as a bad price, is reported but still returned, so
// one run also shows what its files lack. An unreadable or empty catalogue returns no songs.
std::vector<Song> CheckCatalogue(const std::string& path, Problems& problems) {
    std::vector<Song> songs;
    bool ok = false;
    const std::string text = ReadFile(path, ok);
    if (!ok) {
        problems.Add(path, "cannot be read");
        return songs;
    }
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        problems.Add(path, std::string("not valid JSON: ") + e.what());
        return songs;
    }
    if (!doc.is_array() || doc.empty()) {
        problems.Add(path, "not a non-empty JSON array of songs");
        return songs;
    }
    // Starting with the guide ids makes a catalogue row that reuses one of them fail the same
    // insert that finds duplicates.
    std::set<std::string> ids;
    for (const auto& [guide, region] : GuideSongs()) {
        ids.insert(guide);
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        const json& row = doc[i];
        std::string where = "row " + std::to_string(i);
        if (!row.is_object()) {
            problems.Add(path, where + ": not an object");
            continue;
        }
        bool complete = true;
        for (const char* field : kRowFields) {
            if (!row.contains(field) || !row[field].is_string()) {
                problems.Add(path, where + ": \"" + field + "\" must be present and a string");
                complete = false;
            }
        }
        // Reading a missing or non-string field below would throw or be undefined, so an
        // incomplete row ends here, after all its bad fields were reported.
        if (!complete) {
            continue;
        }
        const auto get = [&](const char* field) { return row[field].get<std::string>(); };
        const std::string id = get("musicId");
        where += " (" + id + ")";
        if (!IsSafeId(id)) {
            problems.Add(path, where + ": musicId must be letters, digits, '_' or '-'");
            continue;
        }
        if (!ids.insert(id).second) {
            problems.Add(path, where + ": musicId is used twice (or is a guide song's id)");
        }
        if (!IsDecimal(get("orderNumber"))) {
            problems.Add(path,
                         where + ": orderNumber \"" + get("orderNumber") + "\" is not a decimal integer");
        }
        const std::string cost = get("unlockCost");
        if (!IsBlank(cost) && !IsDecimal(cost)) {
            problems.Add(path,
                         where + ": unlockCost \"" + cost + "\" is neither blank nor a decimal integer");
        }
        const std::string type = get("unlockType");
        if (type != "coin" && type != "video" && type != "free") {
            // The order of the tests matters: std::stoll throws on text without digits, so blank
            // and non-decimal prices must be caught before it runs. For a coin song "0" and "-5"
            // fail, and "1" passes.
            problems.Add(path, where + ": unlockType \"" + type + "\" is not coin, video or free");
        } else if (type == "coin" && (IsBlank(cost) || !IsDecimal(cost) || std::stoll(cost) <= 0)) {
            problems.Add(path, where + ": a coin song needs a price above 0");
        }
        const std::string url = get("musicFile");
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (!url.empty() && url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
            problems.Add(path, where + ": musicFile must be empty or an http(s) download address");
        }
        if (get("musicName").empty() || get("singerName").empty()) {
            problems.Add(path, where + ": musicName and singerName must not be empty");
        }
        const auto region = RegionTable::NameForTag(get("ex_language"));
        if (!region) {
            problems.Add(path, where + ": ex_language \"" + get("ex_language") + "\" is not a region tag");
            continue;
        }
        songs.push_back({id, *region});
    }
    return songs;
}

// Finds the regions that have a tag file, then asks for at least one song of each. Run calls this
// before it adds the guide songs, so a guide does not count as a region's local song.
void CheckRegions(const std::string& assetsRoot, const std::vector<Song>& songs, Problems& problems) {
    std::vector<std::string> tagged;
    for (const RegionTable::Entry& e : RegionTable::Entries()) {
        if (e.value >= 2 && fs::exists(assetsRoot + "/" + std::string(e.name) + "/Tag.txt")) {
            tagged.emplace_back(e.name);
        }
    }
    for (const std::string& region : tagged) {
        const bool local =
            std::any_of(songs.begin(), songs.end(), [&](const Song& s) { return s.region == region; });
        if (!local) {
            problems.Add(assetsRoot + "/" + region + "/Tag.txt",
                         "the build serves " + region + " but the catalogue has no song of it");
        }
    }
}

}  // namespace

// Returns the process status, 0 or 1. Validate runs only on rows that Parse accepted in full.
int ContentCheck::CheckBeatMapFile(const std::string& path, long long audioMs) {
    bool ok = false;
    const std::string text = ReadFile(path, ok);
    std::vector<BeatMap::Beat> beats;
    std::optional<std::string> problem;
    if (!ok) {
        problem = "cannot be read";
    } else {
        problem = BeatMap::Parse(text, beats);
        if (!problem) {
            problem = BeatMap::Validate(beats, audioMs);
        }
    }
    if (problem) {
        std::fprintf(stderr, "error: %s: %s\n", path.c_str(), problem->c_str());
        return 1;
    }
    std::printf("%s: %zu beats, good\n", path.c_str(), beats.size());
    return 0;
}

int ContentCheck::Run(const std::string& generatedDir, const std::string& cataloguePath,
                      const std::string& assetsRoot) {
    Problems problems;
    std::vector<Song> songs = CheckCatalogue(cataloguePath, problems);
    if (!assetsRoot.empty()) {
        CheckRegions(assetsRoot, songs, problems);
    }
    // Added after CheckRegions, which must see catalogue songs only.
    for (const auto& [id, region] : GuideSongs()) {
        songs.push_back({id, region});
    }

    json rects;
    int atlasWidth = 0;
    int atlasHeight = 0;
    const std::string atlasPng = generatedDir + "/MusicIcon.png";
    const std::string atlasJson = generatedDir + "/MusicIcon.json";
    if (!CoverAtlas::ReadPngSize(atlasPng, atlasWidth, atlasHeight)) {
        problems.Add(atlasPng, "missing or not a PNG");
    }
    {
        bool ok = false;
        const std::string text = ReadFile(atlasJson, ok);
        // On a read or parse failure the rects become an empty object, so the workers still run
        // and report each song's cover as missing.
        try {
            rects = ok ? json::parse(text) : json::object();
        } catch (const json::exception& e) {
            problems.Add(atlasJson, std::string("not valid JSON: ") + e.what());
            rects = json::object();
        }
        if (!ok) {
            problems.Add(atlasJson, "missing");
        }
    }

    // Each increment hands out a different index, so no two threads check the same song.
    std::atomic<size_t> next{0};
    std::atomic<size_t> beatTotal{0};
    // hardware_concurrency may return 0, which the inner max turns into 1. With 20 songs, 4 cores
    // give 4 threads and 32 cores give 8; with 3 songs there are at most 3.
    const size_t threads =
        std::min<size_t>(songs.size(), std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < songs.size(); i = next++) {
                const Song& song = songs[i];
                const std::string audio = generatedDir + "/" + song.region + "/" + song.id + ".mp3";
                AudioProbe::Result probe;
                std::string error;
                // Later steps use the probe's length only when this is true.
                const bool haveAudio = fs::exists(audio) && AudioProbe::Read(audio, probe, error);
                const long long lengthMs = probe.lengthMs;
                const float peak = probe.peak;
                if (!fs::exists(audio)) {
                    problems.Add(audio, "missing: song " + song.id + " has no audio");
                } else if (!haveAudio) {
                    problems.Add(audio, error);
                } else {
                    if (peak >= 0.999f) {
                        problems.Add(audio, "clips (decoded peak " + std::to_string(peak) + ")");
                    }
                    if (lengthMs < 45000 || lengthMs > 150000) {
                        problems.Add(audio,
                                     "lasts " + std::to_string(lengthMs) + " ms; songs last 45..150 s");
                    }
                }
                const std::string mapPath = generatedDir + "/MusicJson/" + song.id + ".json";
                bool ok = false;
                const std::string text = ReadFile(mapPath, ok);
                if (!ok) {
                    problems.Add(mapPath, "missing: song " + song.id + " has no beat map");
                } else {
                    std::vector<BeatMap::Beat> beats;
                    auto problem = BeatMap::Parse(text, beats);
                    // Without decoded audio there is no length to compare with, so the map is then
                    // checked for form alone.
                    if (!problem && haveAudio) {
                        problem = BeatMap::Validate(beats, lengthMs);
                    }
                    if (problem) {
                        problems.Add(mapPath, *problem);
                    }
                    beatTotal += beats.size();
                }
                if (!rects.contains(song.id)) {
                    problems.Add(atlasJson, "no cover named " + song.id);
                } else {
                    // `rects` is not const, so indexing a missing key would insert it. The
                    // contains test above keeps the threads from changing the object they share.
                    const json& r = rects[song.id];
                    // A missing or non-integer field becomes -1, which the range test below
                    // refuses for a position and a size alike.
                    const auto num = [&](const char* k) {
                        return r.contains(k) && r[k].is_number_integer() ? r[k].get<int>() : -1;
                    };
                    const int x = num("x"), y = num("y"), w = num("w"), h = num("h");
                    // The far edge may touch the border: in an atlas 1024 wide, x 896 with w 128
                    // fits, and x 897 does not.
                    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > atlasWidth || y + h > atlasHeight) {
                        problems.Add(atlasJson, "cover " + song.id + " does not lie inside the atlas");
                    }
                }
            }
        });
    }
    // All threads must end before the problem list is read without its lock, and before the locals
    // they refer to go away.
    for (std::thread& t : pool) {
        t.join();
    }
    if (!problems.Empty()) {
        problems.Print();
        std::fprintf(stderr, "content check: %zu problem(s)\n", problems.Count());
        return 1;
    }
    std::printf("content check: %zu songs (catalogue and guides), %zu beats, all good\n", songs.size(),
                beatTotal.load());
    return 0;
}

}  // namespace SongSynth
