/*
 * Edits a beat map held in memory between Load and Save. Shift, Halve and Double each build a new
 * list and swap it in, while Rephase derives an offset from the player's taps and hands it to
 * Shift. Rephase searches by bisection and the gaps are differences between neighbours, so the
 * points must be in ascending time; nothing here sorts them.
 */
#include "data/music/import/BeatMapAdjuster.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/music/import/ImportedMusicLibrary.h"

namespace TempoDrive {

namespace {

bool IsMark(const BeatMapMaker::Point& p) {
    return p.pressKey == "startHigh" || p.pressKey == "endHigh";
}

}  // namespace

bool BeatMapAdjuster::Load(const std::string& path, Points& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || !doc.is_array()) {
        error = "无法读取节奏文件 " + path;
        return false;
    }
    Points points;
    for (const auto& row : doc) {
        if (!row.is_object() || !row.contains("time") || !row["time"].is_number_integer()) {
            error = "节奏文件格式错误 " + path;
            return false;
        }
        BeatMapMaker::Point p;
        p.timeMs = row["time"].get<int>();
        p.pressKey = row.value("pressKey", std::string("light"));
        points.push_back(std::move(p));
    }
    out = std::move(points);
    return true;
}

bool BeatMapAdjuster::Save(const std::string& path, const Points& points, std::string& error) {
    return ImportedMusicLibrary::WriteFileAtomically(path, BeatMapMaker::ToJson(points), error);
}

// With an even number of gaps the upper middle one is taken: 480, 500, 510 and 2000 give 510, so
// one long pause barely counts.
int BeatMapAdjuster::BeatGapMs(const Points& points) {
    std::vector<int> gaps;
    for (size_t i = 1; i < points.size(); ++i)
        gaps.push_back(points[i].timeMs - points[i - 1].timeMs);
    if (gaps.empty())
        return 0;
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    return gaps[gaps.size() / 2];
}

void BeatMapAdjuster::Shift(Points& points, int ms, int songMs) {
    Points kept;
    for (BeatMapMaker::Point p : points) {
        p.timeMs += ms;
        // Beats moved outside the song are dropped, not clamped, so a shift cannot always be
        // undone: moving by -100 and back by 100 loses a beat at 50. A songMs of 0 or less
        // switches off the upper bound.
        if (p.timeMs < 0 || (songMs > 0 && p.timeMs >= songMs))
            continue;
        kept.push_back(std::move(p));
    }
    points = std::move(kept);
}

void BeatMapAdjuster::Halve(Points& points) {
    Points kept;
    std::string carried;
    for (size_t i = 0; i < points.size(); ++i) {
        // A mark on a dropped beat waits for the next kept one: with a plain beat at index 4, a
        // startHigh at index 3 ends up on it.
        if (IsMark(points[i]))
            carried = points[i].pressKey;
        if (i % 2 != 0)
            continue;
        BeatMapMaker::Point p = points[i];
        if (!carried.empty()) {
            p.pressKey = carried;
            carried.clear();
        } else if (IsMark(p)) {
            p.pressKey = "light";
        }
        kept.push_back(std::move(p));
    }
    points = std::move(kept);
}

void BeatMapAdjuster::Double(Points& points) {
    const int gap = BeatGapMs(points);
    Points out;
    for (size_t i = 0; i < points.size(); ++i) {
        out.push_back(points[i]);
        if (i + 1 >= points.size())
            continue;
        // With a usual gap of 500 ms, a span of 1000 still gets one beat in its middle and 1001
        // gets none. A span below 2 has no whole millisecond strictly between its ends.
        const int span = points[i + 1].timeMs - points[i].timeMs;
        // The climax jump and pauses stay empty.
        if (span < 2 || span > 2 * gap || points[i].pressKey == "startHigh")
            continue;
        BeatMapMaker::Point mid;
        mid.timeMs = points[i].timeMs + span / 2;
        out.push_back(std::move(mid));
    }
    points = std::move(out);
}

bool BeatMapAdjuster::Rephase(Points& points, const std::vector<int>& taps, int songMs, int& shiftMs,
                              std::string& error) {
    std::vector<int> offsets;
    const int reach = std::max(kMaxTapErrorMs, BeatGapMs(points) / 2);
    for (int tap : taps) {
        auto it = std::lower_bound(points.begin(), points.end(), tap,
                                   [](const BeatMapMaker::Point& p, int t) { return p.timeMs < t; });
        // One past reach stands for no beat found, so a tap after the last beat starts out
        // rejected. For beats at 1000 and 1500 and a tap at 1100, the later beat gives 400, the
        // earlier one then wins with -100, and the stored offset is +100.
        int best = reach + 1;
        if (it != points.end())
            best = it->timeMs - tap;
        if (it != points.begin() && std::abs(tap - std::prev(it)->timeMs) < std::abs(best))
            best = std::prev(it)->timeMs - tap;
        if (std::abs(best) <= reach)
            offsets.push_back(-best);
    }
    if (static_cast<int>(offsets.size()) < kMinTaps) {
        error = "至少需要跟着节拍点击 " + std::to_string(kMinTaps) + " 次";
        return false;
    }
    std::nth_element(offsets.begin(), offsets.begin() + static_cast<std::ptrdiff_t>(offsets.size() / 2),
                     offsets.end());
    shiftMs = offsets[offsets.size() / 2];
    Shift(points, shiftMs, songMs);
    return true;
}

}  // namespace TempoDrive
