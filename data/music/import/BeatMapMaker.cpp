#include "data/music/import/BeatMapMaker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace TempoDrive {

namespace {

double Median(std::vector<double> v) {
    if (v.empty())
        return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double MeanSquare(const std::vector<float>& mono, size_t from, size_t to) {
    to = std::min(to, mono.size());
    if (from >= to)
        return 0.0;
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(mono[i]) * mono[i];
    return sum / static_cast<double>(to - from);
}

}  // namespace

int BeatMapMaker::LevelFor(double pickupsPerMinute, double bpm) {
    // Pickups per minute weighted by the pace: the shipped songs spread over about 85..145.
    const double load = pickupsPerMinute * std::sqrt(std::max(bpm, 1.0) / 120.0);
    if (load < 105.0)
        return 0;
    if (load < 125.0)
        return 1;
    return 2;
}

bool BeatMapMaker::Make(const std::vector<double>& input, const std::vector<float>& mono, int sampleRate,
                        Result& out, std::string& error) {
    std::vector<double> beats = input;
    if (static_cast<int>(beats.size()) < kMinBeats || sampleRate <= 0) {
        error = "没有检测到节拍";
        return false;
    }
    // The period from spans of kSpanBeats beats: the trackers place beats on their analysis frames
    // (about 11.6 ms), so single gaps alternate around the true period and their median misses it by up
    // to a frame, about 1 % at 128 BPM.
    constexpr size_t kSpanBeats = 8;
    const size_t spanBeats = beats.size() >= 3 * kSpanBeats ? kSpanBeats : 1;
    std::vector<double> gaps;
    for (size_t i = spanBeats; i < beats.size(); ++i)
        gaps.push_back((beats[i] - beats[i - spanBeats]) / static_cast<double>(spanBeats));
    const double period = Median(gaps);
    if (period <= 0.2 || period > 2.0) {
        error = "没有检测到稳定的节拍";
        return false;
    }
    Result r;
    r.bpm = 60.0 / period;
    const double span = (beats.back() - beats.front()) / 60.0;

    // Density: halve or fill in until the map plays like the shipped songs.
    for (int round = 0; round < 3; ++round) {
        const double perMinute = static_cast<double>(beats.size()) / std::max(span, 1e-6);
        if (perMinute > kMaxPickupsPerMinute) {
            std::vector<double> kept;
            for (size_t i = 0; i < beats.size(); i += 2)
                kept.push_back(beats[i]);
            beats = std::move(kept);
        } else if (perMinute < kMinPickupsPerMinute) {
            std::vector<double> filled;
            for (size_t i = 0; i < beats.size(); ++i) {
                filled.push_back(beats[i]);
                // Only regular gaps are split: a pause in the music stays a pause.
                if (i + 1 < beats.size() && beats[i + 1] - beats[i] < 1.5 * period * std::pow(2.0, round))
                    filled.push_back(0.5 * (beats[i] + beats[i + 1]));
            }
            beats = std::move(filled);
        } else {
            break;
        }
    }
    const size_t n = beats.size();

    // Energy of each beat's span, then of the 32 beats that follow it (about eight bars).
    std::vector<double> energy(n);
    for (size_t i = 0; i < n; ++i) {
        const double end = i + 1 < n ? beats[i + 1] : beats[i] + period;
        energy[i] = MeanSquare(mono, static_cast<size_t>(beats[i] * sampleRate),
                               static_cast<size_t>(end * sampleRate));
    }
    const size_t window = std::clamp<size_t>(n / 4, 4, 32);
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + energy[i];
    auto sectionMean = [&](size_t from, size_t count) {
        const size_t to = std::min(n, from + count);
        return to > from ? (prefix[to] - prefix[from]) / static_cast<double>(to - from) : 0.0;
    };
    // The climax cannot open the song: the road needs a run-up, and a jump needs beats after it.
    const size_t earliest = std::max<size_t>(8, n / 8);
    const size_t latest = n > window + 4 ? n - window - 4 : earliest;
    size_t best = earliest;
    double bestScore = -1.0;
    for (size_t j = earliest; j <= latest && j < n; ++j) {
        // Loud, and louder than what leads up to it: the start of the drop rather than its middle.
        const double before = sectionMean(j >= window / 2 ? j - window / 2 : 0, window / 2);
        const double score = sectionMean(j, window) + 0.5 * (sectionMean(j, window) - before);
        if (score > bestScore) {
            bestScore = score;
            best = j;
        }
    }
    const double sectionLevel = sectionMean(best, window);

    // The jump: from a beat at least kMinJumpMs before the drop, with the beats in between taken out.
    size_t jumpFrom = best > 0 ? best - 1 : 0;
    while (jumpFrom > 0 && (beats[best] - beats[jumpFrom]) * 1000.0 < kMinJumpMs)
        --jumpFrom;
    size_t climaxEnd = best + window;
    while (climaxEnd < n && sectionMean(climaxEnd, 8) > 0.6 * sectionLevel)
        ++climaxEnd;
    climaxEnd = std::min(climaxEnd, n - 1);

    for (size_t i = 0; i < n; ++i) {
        if (i > jumpFrom && i < best)
            continue;
        Point p;
        p.timeMs = static_cast<int>(std::lround(beats[i] * 1000.0));
        const double local = sectionMean(i >= 4 ? i - 4 : 0, 8);
        if (i == jumpFrom) {
            p.pressKey = "startHigh";
            r.climaxIndex = static_cast<int>(r.points.size());
        } else if (i == climaxEnd && i > best) {
            p.pressKey = "endHigh";
        } else if (i == best || (local > 0.0 && energy[i] > 1.6 * local)) {
            p.pressKey = "heavy";
        }
        if (!r.points.empty() && p.timeMs <= r.points.back().timeMs)
            continue;
        r.points.push_back(std::move(p));
    }
    const double minutes = (r.points.back().timeMs - r.points.front().timeMs) / 60000.0;
    r.pickupsPerMinute = minutes > 0.0 ? static_cast<double>(r.points.size()) / minutes : 0.0;
    r.level = LevelFor(r.pickupsPerMinute, r.bpm);
    out = std::move(r);
    return true;
}

std::string BeatMapMaker::ToJson(const std::vector<Point>& points) {
    std::string text = "[\n";
    for (size_t i = 0; i < points.size(); ++i) {
        text += "  {\"time\": " + std::to_string(points[i].timeMs) + ", \"pressKey\": \"" +
                points[i].pressKey + "\"}";
        text += i + 1 < points.size() ? ",\n" : "\n";
    }
    return text + "]\n";
}

}  // namespace TempoDrive
