// syncmeter: how far from their beats the pickup sounds are heard, measured in a capture of the game's
// sound output (a WAV written by the output while a race played) against the song and the run report.
//
//   syncmeter --capture race.wav --song GLOBAL/HOT01.mp3 --sound sfx/sfx_rhythm.wav --report run.json
//             [--speed S] [--out result.json] [--max-median-ms M]
//
// The result also counts the capture's full-scale samples (clipping). The beats come from the report's
// sync.pickupBeatsMs, the speed from its first song unless --speed gives it. With --max-median-ms the
// exit status is 3 when the median offset is further than M from 0.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MonoSignal.h"
#include "SyncAnalysis.h"

namespace {

double Percentile(std::vector<double> v, double q) {
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

int Fail(const std::string& message) {
    std::cerr << "syncmeter: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string capturePath, songPath, soundPath, reportPath, outPath;
    double speed = 0.0, maxMedian = -1.0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&](std::string& v) {
            if (i + 1 >= argc)
                return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--capture" && next(v))
            capturePath = v;
        else if (a == "--song" && next(v))
            songPath = v;
        else if (a == "--sound" && next(v))
            soundPath = v;
        else if (a == "--report" && next(v))
            reportPath = v;
        else if (a == "--out" && next(v))
            outPath = v;
        else if (a == "--speed" && next(v))
            speed = std::atof(v.c_str());
        else if (a == "--max-median-ms" && next(v))
            maxMedian = std::atof(v.c_str());
        else
            return Fail("unknown or incomplete option '" + a + "'");
    }
    if (capturePath.empty() || songPath.empty() || soundPath.empty() || reportPath.empty())
        return Fail("--capture, --song, --sound and --report are needed");

    std::ifstream reportFile(reportPath);
    const nlohmann::json report = nlohmann::json::parse(reportFile, nullptr, false);
    if (report.is_discarded() || !report.contains("sync"))
        return Fail(reportPath + " is not a run report with a sync section");
    std::vector<int> beats;
    for (const auto& b : report["sync"].value("pickupBeatsMs", nlohmann::json::array()))
        beats.push_back(b.get<int>());
    if (speed <= 0.0) {
        speed = 1.0;
        if (report.contains("races") && !report["races"].empty() && report["races"][0].contains("songs") &&
            !report["races"][0]["songs"].empty())
            speed = report["races"][0]["songs"][0].value("speed", 1.0);
    }

    std::string error;
    SyncMeter::MonoSignal capture, song, sound;
    if (!SyncMeter::MonoSignal::Load(capturePath, capture, &error) ||
        !SyncMeter::MonoSignal::Load(songPath, song, &error) ||
        !SyncMeter::MonoSignal::Load(soundPath, sound, &error))
        return Fail(error);
    const int rate = capture.sampleRate;
    SyncMeter::SyncAnalysis analysis(capture, song.Resampled(rate, speed), sound.Resampled(rate, 1.0), speed);
    if (!analysis.FindSong(&error))
        return Fail(error);
    const auto pickups = analysis.Measure(beats);

    std::vector<double> offsets, magnitudes;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : pickups) {
        list.push_back({{"beatMs", p.beatMs}, {"found", p.found}, {"offsetMs", p.offsetMs}});
        if (p.found) {
            offsets.push_back(p.offsetMs);
            magnitudes.push_back(std::fabs(p.offsetMs));
        }
    }
    nlohmann::json result;
    result["pickups"] = pickups.size();
    result["fullScaleSamples"] = capture.fullScale;
    result["found"] = offsets.size();
    result["speed"] = speed;
    result["songStartSeconds"] = analysis.songStart() / static_cast<double>(rate);
    result["p50Ms"] = Percentile(offsets, 0.5);
    result["p99Ms"] = Percentile(magnitudes, 0.99);
    result["maxMs"] = magnitudes.empty() ? 0.0 : *std::max_element(magnitudes.begin(), magnitudes.end());
    result["offsets"] = list;
    if (!outPath.empty())
        std::ofstream(outPath) << result.dump(2) << "\n";
    std::printf(
        "syncmeter: %zu of %zu pickups found; offset p50 %.2f ms, |offset| p99 %.2f ms, max %.2f ms; %lld "
        "full-scale samples\n",
        offsets.size(), pickups.size(), result["p50Ms"].get<double>(), result["p99Ms"].get<double>(),
        result["maxMs"].get<double>(), capture.fullScale);
    if (offsets.empty())
        return Fail("no pickup sound was found near its beat");
    if (maxMedian >= 0.0 && std::fabs(result["p50Ms"].get<double>()) > maxMedian) {
        std::fprintf(stderr, "syncmeter: the median offset is beyond %.1f ms\n", maxMedian);
        return 3;
    }
    return 0;
}
