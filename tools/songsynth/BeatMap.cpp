/*
 * Writes beat points as JSON beat-map text, reads such text into plain time-and-kind rows, and
 * judges those rows. Parse looks only at form: types, number syntax and the 32-bit range. Validate
 * looks at meaning: order, limits and the climax. FromPoints gives Validate the same kind of rows
 * without going through text, so freshly arranged beats and beats read from disk meet the same
 * rules.
 */
#include "BeatMap.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace SongSynth {

using nlohmann::json;

// Puts a comma after each row but the last; an empty list still gives a valid empty array. Kind
// names go in unescaped, so they must hold no quotes or backslashes.
std::string BeatMap::ToJson(const std::vector<BeatPoint>& beats) {
    std::ostringstream out;
    out << "[\n";
    for (size_t i = 0; i < beats.size(); ++i) {
        out << "  {\"time\": " << beats[i].timeMs << ", \"pressKey\": \"" << BeatKindName(beats[i].kind)
            << "\"}" << (i + 1 < beats.size() ? ",\n" : "\n");
    }
    out << "]\n";
    return out.str();
}

std::vector<BeatMap::Beat> BeatMap::FromPoints(const std::vector<BeatPoint>& beats) {
    std::vector<Beat> out;
    for (const BeatPoint& b : beats) {
        out.push_back({b.timeMs, BeatKindName(b.kind)});
    }
    return out;
}

// Stops at the first malformed row, leaving the rows before it in `out`. An empty array passes
// here; Validate is what demands two beats.
std::optional<std::string> BeatMap::Parse(const std::string& text, std::vector<Beat>& out) {
    out.clear();
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        return std::string("not valid JSON: ") + e.what();
    }
    if (!doc.is_array()) {
        return std::string("not a JSON array of beats");
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        const json& row = doc[i];
        const std::string where = "beat " + std::to_string(i) + ": ";
        if (!row.is_object()) {
            return where + "not an object";
        }
        if (!row.contains("time")) {
            return where + "has no \"time\"";
        }
        long long time = 0;
        const json& t = row["time"];
        if (t.is_number_integer()) {
            time = t.get<long long>();
        } else if (t.is_string()) {
            const std::string s = t.get<std::string>();
            size_t used = 0;
            try {
                // `used` must reach the end of the text: "1200ms" stops at 4 of 6 characters and
                // is refused. A throw sets it to 0, which no non-empty text matches; empty text
                // has its own test.
                time = std::stoll(s, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (s.empty() || used != s.size()) {
                return where + "time \"" + s + "\" is not a decimal integer";
            }
        } else {
            return where + "time is not an integer";
        }
        // The time is held in 64 bits first, so 3000000000 is reported instead of being wrapped
        // into an int.
        if (time < std::numeric_limits<int>::min() || time > std::numeric_limits<int>::max()) {
            return where + "time " + std::to_string(time) + " does not fit 32 bits";
        }
        std::string key = "light";
        if (row.contains("pressKey")) {
            if (!row["pressKey"].is_string()) {
                return where + "pressKey is not a string";
            }
            key = row["pressKey"].get<std::string>();
        }
        out.push_back({time, key});
    }
    return std::nullopt;
}

std::optional<std::string> BeatMap::Validate(const std::vector<Beat>& beats, long long audioMs) {
    if (beats.size() < 2) {
        return "holds " + std::to_string(beats.size()) + " beat(s); a race needs at least two";
    }
    // Both hold beat indices, with -1 for not seen yet, since index 0 is a real position.
    long long climax = -1;
    long long climaxEnd = -1;
    for (size_t i = 0; i < beats.size(); ++i) {
        const Beat& b = beats[i];
        const std::string where = "beat " + std::to_string(i) + " (" + std::to_string(b.timeMs) + " ms): ";
        if (b.timeMs < 0) {
            return where + "negative time";
        }
        // Equal times fail too: 500, 900, 900 is refused at beat 2.
        if (i > 0 && b.timeMs <= beats[i - 1].timeMs) {
            return where + "not after the beat before it (" + std::to_string(beats[i - 1].timeMs) +
                   " ms); times must ascend";
        }
        if (b.timeMs > audioMs) {
            return where + "past the end of the audio (" + std::to_string(audioMs) + " ms)";
        }
        if (b.pressKey == "startHigh") {
            if (climax >= 0) {
                return where + "a second startHigh beat; the song has one climax";
            }
            climax = static_cast<long long>(i);
        } else if (b.pressKey == "endHigh") {
            // endHigh is optional, but when present it must follow startHigh.
            if (climax < 0) {
                return where + "endHigh before the startHigh beat";
            }
            if (climaxEnd >= 0) {
                return where + "a second endHigh beat";
            }
            climaxEnd = static_cast<long long>(i);
        } else if (b.pressKey != "light" && b.pressKey != "heavy") {
            return where + "pressKey \"" + b.pressKey + "\" is not light, heavy, startHigh or endHigh";
        }
    }
    if (climax < 0) {
        return std::string("no startHigh beat marks the climax");
    }
    // Of five beats, startHigh may be at index 3 but not at index 4.
    if (climax == static_cast<long long>(beats.size()) - 1) {
        return "the climax beat (startHigh, beat " + std::to_string(climax) +
               ") is the last beat; the climax jump needs the beat after it";
    }
    return std::nullopt;
}

}  // namespace SongSynth
