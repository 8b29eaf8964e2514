/*
 * Turns a score file into a folder of MP3s, beat maps, beat times and a cover atlas, and prints
 * notes or part levels of a single song. A full run selects songs, creates folders, lets worker
 * threads produce one song each, then writes covers, removes outdated files and prints a table.
 * Each song is arranged, rendered, checked and encoded in that order, and its failure is kept in
 * its result so the others go on. Cleanup and the manifest come last and only if nothing failed,
 * because the manifest decides what a later run may delete.
 */
#include "ContentGenerator.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "Arranger.h"
#include "AudioProbe.h"
#include "BeatMap.h"
#include "CoverAtlas.h"
#include "Mp3Writer.h"
#include "SongRenderer.h"
#include "SongScore.h"

namespace SongSynth {

namespace fs = std::filesystem;

namespace {

// Sits in the output folder and lists the song files of the last full run, one relative path per
// line.
constexpr const char* kManifest = ".songsynth-manifest";

// Cores this process may run on (a CI runner or taskset may allow fewer than the machine has).
unsigned UsableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    // Used when the affinity call fails; hardware_concurrency may itself return 0, hence the floor
    // of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

// One row of the final table. An empty `error` means the song succeeded; otherwise the numbers may
// be only partly filled.
struct SongResult {
    std::string id;
    std::string region;
    double bpm = 0.0;
    double seconds = 0.0;
    size_t beats = 0;
    size_t heavy = 0;
    uintmax_t bytes = 0;
    double renderSeconds = 0.0;
    MasterChain::Stats stats;
    float decodedPeak = 0.0f;
    std::string error;
};

constexpr float kDecodedPeakLimit = 0.95f;  // about -0.45 dBFS after decoding

// Writes beside the target and then renames, so a failure thrown here leaves the earlier file
// untouched. The inner block closes the stream before the rename.
void WriteText(const std::string& path, const std::string& text) {
    {
        std::ofstream out(path + ".part", std::ios::binary);
        out << text;
        if (!out) {
            throw std::runtime_error(path + ": cannot be written");
        }
    }
    fs::rename(path + ".part", path);
}

// Levels a song must meet: no clipping and headroom for the decoder, no offset, a sensible loudness.
std::string CheckLevels(const MasterChain::Stats& s) {
    char buffer[160];
    if (s.peakDb > -0.5) {
        std::snprintf(buffer, sizeof buffer, "peak %.2f dBFS leaves no headroom (limit -0.5)", s.peakDb);
        return buffer;
    }
    if (std::abs(s.dcOffset) > 0.002) {
        std::snprintf(buffer, sizeof buffer, "DC offset %.4f", s.dcOffset);
        return buffer;
    }
    // Both ends count: -9 dBFS is too loud and -25 is too quiet.
    if (s.rmsDb < -24.0 || s.rmsDb > -10.0) {
        std::snprintf(buffer, sizeof buffer, "RMS %.1f dBFS outside -24..-10", s.rmsDb);
        return buffer;
    }
    // Empty text tells Produce that the levels are met.
    return {};
}

// Exact quarter-note times in milliseconds with three decimals: the ground truth of beat trackers.
std::string BeatTimesJson(const std::vector<double>& times) {
    std::string text = "[";
    char buffer[32];
    for (size_t i = 0; i < times.size(); ++i) {
        // A time of 0.5 s is written as 500.000; the first entry gets no comma.
        std::snprintf(buffer, sizeof buffer, "%s%.3f", i ? "," : "", times[i] * 1000.0);
        text += buffer;
    }
    return text + "]\n";
}

// Runs on a worker thread, where an escaping exception would end the whole program, so failures of
// the steps are caught and stored in `error`. The id is set first so that the report can name the
// song.
SongResult Produce(const SongScore& score, const std::string& outDir, double quality) {
    SongResult r;
    r.id = score.id;
    r.region = score.region;
    r.bpm = score.bpm;
    const auto started = std::chrono::steady_clock::now();
    try {
        Arrangement arrangement = Arranger(score).Arrange();
        SongRenderer::Result audio = SongRenderer::Render(score, arrangement);
        // Copied before any gain is applied below, so the table's peak and loudness describe the
        // render, while the MP3 peak describes the encoded file.
        r.stats = audio.stats;
        r.seconds = static_cast<double>(audio.left.size()) / SongRenderer::kSampleRate;
        // Multiplying before dividing keeps whole milliseconds, the same arithmetic AudioProbe
        // uses on a decoded file.
        const long long audioMs =
            static_cast<long long>(audio.left.size()) * 1000 / SongRenderer::kSampleRate;
        // The beat map and levels are checked before encoding, so a song that fails either writes
        // no file in this run.
        if (const auto problem = BeatMap::Validate(BeatMap::FromPoints(arrangement.beats), audioMs)) {
            throw std::runtime_error("beat map: " + *problem);
        }
        if (const std::string level = CheckLevels(audio.stats); !level.empty()) {
            throw std::runtime_error("levels: " + level);
        }
        r.beats = arrangement.beats.size();
        r.heavy =
            static_cast<size_t>(std::count_if(arrangement.beats.begin(), arrangement.beats.end(),
                                              [](const BeatPoint& b) { return b.kind == BeatKind::Heavy; }));
        const std::string mp3 = outDir + "/" + score.region + "/" + score.id + ".mp3";
        // The encoder can overshoot the limiter's ceiling (most with heavy bass): decode what was
        // written and, if a sample comes near full scale, lower the song and encode it again.
        for (int attempt = 0;; ++attempt) {
            Mp3Writer::Write(mp3, audio.left, audio.right, SongRenderer::kSampleRate, quality);
            AudioProbe::Result probe;
            std::string error;
            if (!AudioProbe::Read(mp3, probe, error)) {
                throw std::runtime_error(mp3 + ": " + error);
            }
            r.decodedPeak = probe.peak;
            if (probe.peak <= kDecodedPeakLimit) {
                break;
            }
            // Attempts 0, 1 and 2 each encode the song, so it is lowered at most twice before
            // giving up.
            if (attempt == 2) {
                throw std::runtime_error(mp3 + ": decoded peak " + std::to_string(probe.peak) +
                                         " stays near full scale");
            }
            // Aims 2 percent under the limit: a decoded peak of 1.0 gives a gain of 0.931. The
            // peak is above the limit here, so it cannot be zero and the gain is below 1. The
            // samples are changed in place, so a second pass adds to the first.
            const float gain = kDecodedPeakLimit * 0.98f / probe.peak;
            for (size_t i = 0; i < audio.left.size(); ++i) {
                audio.left[i] *= gain;
                audio.right[i] *= gain;
            }
        }
        // Reached only once the MP3 is accepted, so a song rejected for its peak gets no new beat
        // files.
        WriteText(outDir + "/MusicJson/" + score.id + ".json", BeatMap::ToJson(arrangement.beats));
        WriteText(outDir + "/BeatTimes/" + score.id + ".json", BeatTimesJson(arrangement.beatTimes));
        r.bytes = fs::file_size(mp3);
    } catch (const std::exception& e) {
        r.error = e.what();
    }
    r.renderSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return r;
}

// A missing manifest gives an empty set, so a first run deletes nothing.
std::set<std::string> ReadManifest(const std::string& path) {
    std::set<std::string> files;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            files.insert(line);
        }
    }
    return files;
}

}  // namespace

// Returns 0 only if each selected song and the atlas succeeded. One failing song does not stop the
// others, but it does prevent the cleanup and the table.
int ContentGenerator::Run(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<SongScore> songs;
    try {
        songs = SongScore::LoadFile(options.scoresPath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "songsynth: %s\n", e.what());
        return 1;
    }
    // Points into `songs`, which must not be resized or reordered while these pointers are in use.
    std::vector<const SongScore*> todo;
    for (const SongScore& s : songs) {
        if (options.only.empty() ||
            std::find(options.only.begin(), options.only.end(), s.id) != options.only.end()) {
            todo.push_back(&s);
        }
    }
    if (!options.only.empty() && todo.size() != options.only.size()) {
        std::fprintf(stderr, "songsynth: --only names a song the score file does not have\n");
        return 1;
    }
    // Longest first, so the last song to finish is a short one.
    std::sort(todo.begin(), todo.end(),
              [](const SongScore* a, const SongScore* b) { return a->LengthSeconds() > b->LengthSeconds(); });

    // Paths relative to the output folder, in the form the manifest uses, so old and new entries
    // can be compared as text.
    std::set<std::string> written;
    try {
        fs::create_directories(options.outDir + "/MusicJson");
        fs::create_directories(options.outDir + "/BeatTimes");
        for (const SongScore* s : todo) {
            fs::create_directories(options.outDir + "/" + s->region);
            written.insert(s->region + "/" + s->id + ".mp3");
            written.insert("MusicJson/" + s->id + ".json");
            written.insert("BeatTimes/" + s->id + ".json");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "songsynth: %s: %s\n", options.outDir.c_str(), e.what());
        return 1;
    }

    // A positive job count replaces the cap of 8 threads, and neither exceeds the number of songs:
    // 3 songs on 16 cores with no job count give 3 threads.
    const unsigned cores = UsableCores();
    const size_t threads = std::min<size_t>(
        todo.size(), options.jobs > 0 ? static_cast<size_t>(options.jobs) : std::min<size_t>(cores, 8));
    // Sized before the threads start, so each one fills its own element without a lock; the vector
    // must not grow while they run.
    std::vector<SongResult> results(todo.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < todo.size(); i = next++) {
                results[i] = Produce(*todo[i], options.outDir, options.mp3Quality);
            }
        });
    }
    for (std::thread& t : pool) {
        t.join();
    }

    int failures = 0;
    for (const SongResult& r : results) {
        if (!r.error.empty()) {
            std::fprintf(stderr, "songsynth: song %s: %s\n", r.id.c_str(), r.error.c_str());
            ++failures;
        }
    }
    // The atlas gets the full song list even when only some songs were selected, and it is written
    // even if a song failed.
    try {
        CoverAtlas::Write(options.outDir, songs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "songsynth: %s\n", e.what());
        ++failures;
    }
    // Leaving here keeps the old manifest, so outdated files stay listed for the next full run
    // that succeeds.
    if (failures) {
        return 1;
    }

    // With a selection, `written` holds just the chosen songs, and cleaning up by it would delete
    // the files of all the others.
    if (options.only.empty()) {
        // Whatever an earlier run wrote for a song that is no longer in the score file goes.
        const std::string manifestPath = options.outDir + "/" + kManifest;
        for (const std::string& old : ReadManifest(manifestPath)) {
            // Entries containing ".." are skipped, as they could lead out of the output folder.
            if (!written.count(old) && old.find("..") == std::string::npos) {
                std::error_code ec;
                // The error code form does not throw, so a file that cannot be removed does not
                // stop the run.
                fs::remove(options.outDir + "/" + old, ec);
            }
        }
        std::string manifest;
        for (const std::string& f : written) {
            manifest += f + "\n";
        }
        // Written after the removals, so a run interrupted between them finds the old list again
        // next time.
        WriteText(manifestPath, manifest);
    }

    std::sort(results.begin(), results.end(), [](const SongResult& a, const SongResult& b) {
        return a.region != b.region ? a.region < b.region : a.id < b.id;
    });
    uintmax_t total = 0;
    std::printf("%-9s %-7s %4s %7s %6s %6s %7s %7s %7s %7s %8s %6s\n", "song", "region", "bpm", "length",
                "beats", "heavy", "peak", "mp3peak", "rms", "loud", "mp3", "secs");
    for (const SongResult& r : results) {
        total += r.bytes;
        // The floor of 1e-6 keeps the logarithm finite for silence, which prints as -120 dB.
        std::printf("%-9s %-7s %4.0f %6.1fs %6zu %6zu %6.1fdB %6.1fdB %6.1fdB %6.1fdB %7.0fK %6.2f\n",
                    r.id.c_str(), r.region.c_str(), r.bpm, r.seconds, r.beats, r.heavy, r.stats.peakDb,
                    20.0 * std::log10(std::max(1e-6f, r.decodedPeak)), r.stats.rmsDb, r.stats.loudestDb,
                    r.bytes / 1024.0, r.renderSeconds);
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("songsynth: %zu songs, %.1f MiB of audio, %zu threads, %.1f s\n", results.size(),
                total / 1048576.0, threads, elapsed);
    return 0;
}

namespace {

// Prints the reason itself when it fails, so callers just return 1. `out` is changed only on
// success.
bool FindSong(const std::string& scoresPath, const std::string& id, SongScore& out) {
    try {
        for (SongScore& s : SongScore::LoadFile(scoresPath)) {
            if (s.id == id) {
                out = std::move(s);
                return true;
            }
        }
        std::fprintf(stderr, "songsynth: no song %s\n", id.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "songsynth: %s\n", e.what());
    }
    return false;
}

// Note 60 gives remainder 0 and 60 / 12 - 1 = 4, so "C4"; 69 gives "A4". The number must not be
// negative, or the index would fall before the table.
std::string NoteName(int midi) {
    static const char* names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return names[midi % 12] + std::to_string(midi / 12 - 1);
}

}  // namespace

// Arranges the song without rendering it and prints the notes under bar headings counted from 1. A
// heading appears whenever the bar changes from one note to the next, so the grouping relies on
// notes in time order.
int ContentGenerator::PrintNotes(const std::string& scoresPath, const std::string& id) {
    SongScore score;
    if (!FindSong(scoresPath, id, score)) {
        return 1;
    }
    const Arrangement a = Arranger(score).Arrange();
    const double bar = score.BarSeconds();
    const auto print = [&](const char* part, const std::vector<NoteEvent>& notes) {
        int currentBar = -1;
        for (const NoteEvent& n : notes) {
            // The small addition keeps a note on a bar line in its own bar when rounding lands
            // just below it: 2.9999999 becomes bar 3, not 2.
            const int b = static_cast<int>(n.time / bar + 1e-6);
            if (b != currentBar) {
                std::printf("\n%-5s bar %3d:", part, b + 1);
                currentBar = b;
            }
            // Length is in quarters of a bar: with a 2 s bar, a 0.25 s note prints as 0.50.
            std::printf(" %s/%.2f", NoteName(n.midi).c_str(), n.duration / (bar / 4.0));
        }
        std::printf("\n");
    };
    print("pad", a.pad);
    print("bass", a.bass);
    print("lead", a.lead);
    std::printf("\nbeats:");
    for (const BeatPoint& b : a.beats) {
        // Light beats print as a bare time and the others get a letter, such as 1200H for a heavy
        // one.
        std::printf(" %d%s", b.timeMs,
                    b.kind == BeatKind::Light
                        ? ""
                        : (b.kind == BeatKind::Heavy ? "H" : (b.kind == BeatKind::StartHigh ? "S" : "E")));
    }
    std::printf("\n");
    return 0;
}

// Renders one arrangement once per part mask and once with all parts, so the printed levels can be
// compared when balancing the mix.
int ContentGenerator::PrintStems(const std::string& scoresPath, const std::string& id) {
    SongScore score;
    if (!FindSong(scoresPath, id, score)) {
        return 1;
    }
    const SongScore* it = &score;
    const Arrangement arrangement = Arranger(*it).Arrange();
    const struct {
        const char* name;
        unsigned mask;
    } parts[] = {{"drums", SongRenderer::kDrums}, {"bass", SongRenderer::kBass}, {"pad", SongRenderer::kPad},
                 {"arp", SongRenderer::kArp},     {"lead", SongRenderer::kLead}, {"all", SongRenderer::kAll}};
    for (const auto& p : parts) {
        const SongRenderer::Result r = SongRenderer::Render(*it, arrangement, p.mask, false);
        std::printf("%-6s rms %6.1f dB  loudest %6.1f dB  peak %6.1f dB\n", p.name, r.stats.rmsDb,
                    r.stats.loudestDb, r.stats.peakDb);
    }
    return 0;
}

}  // namespace SongSynth
