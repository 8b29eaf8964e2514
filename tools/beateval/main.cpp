// beateval: beat-tracking accuracy of the import's trackers on songs with exact beat times.
//
//   beateval DIR [DIR ...] [--method aubio|qm-dsp|both] [--window MS] [--misses]
//
// DIR holds songsynth output: BeatTimes/{id}.json (exact beat times in ms) and {region}/{id}.mp3. Prints
// one line per song and method (F-measure, precision, recall, mean offset, analysis seconds) and the
// mean F-measure per folder and method; with MusicJson/ beat maps present also their pickups per minute,
// and the integrated loudness of the songs. --misses adds where the errors lie: the runs of false and of
// missed beats, as time spans.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BeatScore.h"
#include "data/music/import/AudioDecoder.h"
#include "data/music/import/BeatTracker.h"
#include "data/music/import/LoudnessMeter.h"

namespace fs = std::filesystem;
using TempoDrive::AudioDecoder;
using TempoDrive::BeatTracker;
using TempoDrive::LoudnessMeter;

namespace {

// Exit code 2 marks a bad command line; main uses 1 for missing or unusable input.
int Usage() {
    std::fprintf(stderr,
                 "usage: beateval DIR [DIR ...] [--method aubio|qm-dsp|both] [--window MS] [--misses]\n");
    return 2;
}

// Searches the direct subfolders of dir, one per region, for the song's audio. The first hit wins,
// so when several subfolders hold the same id the directory order decides. An empty string means
// that none was found, which the caller tests for.
std::string FindAudio(const fs::path& dir, const std::string& id) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_directory())
            continue;
        const fs::path candidate = entry.path() / (id + ".mp3");
        if (fs::exists(candidate))
            return candidate.string();
    }
    return {};
}

// Takes the number of elements in the map's top-level array as the pickup count: 150 elements over
// 90 seconds give 100 per minute. The result is 0 for a file that cannot be opened, a root that is
// not an array or a song without duration.
double PickupsPerMinute(const fs::path& mapPath, double seconds) {
    std::ifstream in(mapPath);
    if (!in || seconds <= 0.0)
        return 0.0;
    // The last argument turns exceptions off: broken JSON yields a discarded value, for which
    // is_array() is false.
    const nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
    return map.is_array() ? static_cast<double>(map.size()) * 60.0 / seconds : 0.0;
}

// Times grouped into runs (neighbours less than two seconds apart): "12.3-20.1 s (14)".
std::string Runs(const std::vector<double>& times) {
    std::string text;
    for (size_t i = 0; i < times.size();) {
        // i is the first time of the run and j its last. The times 1.0, 2.5 and 4.5 give the runs
        // 1.0-2.5 (2) and 4.5-4.5 (1), since a gap of exactly two seconds already splits.
        size_t j = i;
        while (j + 1 < times.size() && times[j + 1] - times[j] < 2.0)
            ++j;
        char run[64];
        std::snprintf(run, sizeof run, " %.1f-%.1fs(%zu)", times[i], times[j], j - i + 1);
        text += run;
        i = j + 1;
    }
    return text.empty() ? " none" : text;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> dirs;
    std::vector<BeatTracker::Method> methods = {BeatTracker::Method::Aubio, BeatTracker::Method::QmDsp};
    double window = 0.07;
    bool misses = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that takes a value is recognised only when another argument follows. A
        // trailing --method or --window therefore falls through to the test for a leading dash and
        // ends in the usage text.
        if (a == "--method" && i + 1 < argc) {
            const std::string m = argv[++i];
            if (m == "aubio")
                methods = {BeatTracker::Method::Aubio};
            else if (m == "qm-dsp")
                methods = {BeatTracker::Method::QmDsp};
            else if (m != "both")
                return Usage();
        } else if (a == "--window" && i + 1 < argc) {
            // Milliseconds to seconds, so 70 becomes 0.07. atof returns 0 for text that is no
            // number, which the check below turns away together with negative windows.
            window = std::atof(argv[++i]) / 1000.0;
            if (window <= 0.0)
                return Usage();
        } else if (a == "--misses") {
            misses = true;
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            dirs.push_back(a);
        }
    }
    if (dirs.empty())
        return Usage();

    int failures = 0;
    for (const std::string& dir : dirs) {
        const fs::path truthDir = fs::path(dir) / "BeatTimes";
        // A folder without beat times ends the whole run at once, while a single bad song further
        // down is only counted and skipped.
        if (!fs::is_directory(truthDir)) {
            std::fprintf(stderr, "beateval: %s has no BeatTimes folder\n", dir.c_str());
            return 1;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(truthDir))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
        // Directory order is unspecified; sorting makes the output repeatable. Paths compare as
        // text, so 10.json comes before 2.json.
        std::sort(files.begin(), files.end());
        // The sums start afresh for each folder. A method's entry is created as 0 on its first
        // use, so it needs no setup.
        std::map<BeatTracker::Method, double> fSum;
        // ppmMin starts far above real values so that the first map replaces it; the minimum is
        // printed only when there was a map.
        double ppmSum = 0.0, ppmMin = 1e9, ppmMax = 0.0, lufsSum = 0.0;
        int songs = 0, maps = 0;
        std::printf("%s\n%-16s %-7s %7s %7s %7s %9s %8s\n", dir.c_str(), "song", "method", "F", "P", "R",
                    "offset", "seconds");
        for (const fs::path& file : files) {
            const std::string id = file.stem().string();
            std::ifstream in(file);
            const nlohmann::json truthJson = nlohmann::json::parse(in, nullptr, false);
            const std::string audioPath = FindAudio(dir, id);
            if (!truthJson.is_array() || audioPath.empty()) {
                std::fprintf(stderr, "beateval: %s: no audio or unreadable beat times\n", id.c_str());
                ++failures;
                continue;
            }
            std::vector<double> truth;
            // The files hold milliseconds, but Score needs both lists and the window in one unit,
            // seconds.
            for (const auto& t : truthJson)
                truth.push_back(t.get<double>() / 1000.0);
            AudioDecoder::Audio audio;
            std::string error;
            if (!AudioDecoder::Decode(audioPath, audio, error)) {
                std::fprintf(stderr, "beateval: %s: %s\n", audioPath.c_str(), error.c_str());
                ++failures;
                continue;
            }
            // Counted only after decoding has worked, so skipped songs do not pull down the means
            // that divide by this number.
            ++songs;
            // Mixed down once and shared by the methods, which keeps decoding and mixing out of
            // the time measured below.
            const std::vector<float> mono = audio.Mono();
            for (BeatTracker::Method method : methods) {
                const auto started = std::chrono::steady_clock::now();
                const std::vector<double> beats = BeatTracker::Track(mono, audio.sampleRate, method);
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                const auto r = BeatEval::BeatScore::Score(beats, truth, window);
                fSum[method] += r.fMeasure;
                std::printf("%-16s %-7s %7.4f %7.4f %7.4f %7.1fms %7.3fs\n", id.c_str(),
                            BeatTracker::Name(method), r.fMeasure, r.precision, r.recall, r.meanOffsetMs,
                            seconds);
                if (misses)
                    std::printf("    false:%s\n    missed:%s\n", Runs(r.falseBeats).c_str(),
                                Runs(r.missedBeats).c_str());
            }
            // Loudness is measured on the interleaved channels rather than the mono mix, and once
            // per song because it does not depend on the tracking method.
            const auto loudness = LoudnessMeter::Measure(audio.interleaved, audio.channels, audio.sampleRate);
            lufsSum += loudness.lufs;
            const fs::path mapPath = fs::path(dir) / "MusicJson" / (id + ".json");
            // The beat map is optional. Pickup figures have a count of their own, maps, since it
            // can be smaller than songs.
            if (fs::exists(mapPath)) {
                const double ppm = PickupsPerMinute(mapPath, audio.seconds());
                ppmSum += ppm;
                ppmMin = std::min(ppmMin, ppm);
                ppmMax = std::max(ppmMax, ppm);
                ++maps;
            }
        }
        for (BeatTracker::Method method : methods)
            std::printf("mean F-measure %-7s %.4f over %d songs\n", BeatTracker::Name(method),
                        songs ? fSum[method] / songs : 0.0, songs);
        if (songs)
            std::printf("mean loudness %.2f LUFS\n", lufsSum / songs);
        if (maps)
            std::printf("beat maps: %.1f pickups per minute on average, %.1f..%.1f\n", ppmSum / maps, ppmMin,
                        ppmMax);
        std::printf("\n");
    }
    // Songs that were skipped make the exit code 1 even though the means of the others were
    // printed.
    return failures ? 1 : 0;
}
