/*
 * Turns the text of a beat-map file into a list of timed beats. Each row's time is first brought
 * to decimal text, whichever JSON form it had, and one strict parser then makes an int of it, so
 * both forms obey the same rules. Rows collect in a local list that replaces the caller's only
 * after the last row has passed; the first bad row ends the read with a message.
 */
#include "data/music/RhythmPointTable.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace TempoDrive {

namespace {

// A decimal integer in 32 bits: optional minus sign, digits only, nothing around them.
bool ParseDecimal(const std::string& text, int& out) {
    if (text.empty())
        return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+')
        return false;
    int value = 0;
    // from_chars stops at the first character it cannot use, so "120" is read up to last while
    // "120ms" and "120 " are not and are refused; "2147483648" fails through ec as out of range.
    auto [ptr, ec] = std::from_chars(first, last, value, 10);
    if (ec != std::errc() || ptr != last)
        return false;
    out = value;
    return true;
}

std::string RowError(const std::string& source, size_t row, const std::string& what) {
    return "节奏文件 " + source + " 第 " + std::to_string(row) + " 行: " + what;
}

}  // namespace

PressKeyType RhythmPointTable::ParsePressKey(const std::string& pressKey) {
    if (pressKey == "heavy")
        return PressKeyType::Heavy;
    if (pressKey == "startHigh")
        return PressKeyType::StartHigh;
    if (pressKey == "endHigh")
        return PressKeyType::EndHigh;
    return PressKeyType::Light;
}

bool RhythmPointTable::Parse(const std::string& json, const std::string& source,
                             std::vector<RhythmPoint>& out, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        error = "节奏文件 " + source + " 不是有效的 JSON";
        return false;
    }
    if (!doc.is_array()) {
        error = "节奏文件 " + source + " 不是 JSON 数组";
        return false;
    }
    std::vector<RhythmPoint> points;
    points.reserve(doc.size());
    for (size_t row = 0; row < doc.size(); ++row) {
        const nlohmann::json& item = doc[row];
        if (!item.is_object()) {
            error = RowError(source, row, "不是对象");
            return false;
        }
        RhythmPointTable table;
        auto time = item.find("time");
        if (time == item.end()) {
            error = RowError(source, row, "缺少 time");
            return false;
        }
        if (time->is_number_integer()) {
            // Read directly as int64_t, an unsigned value above INT64_MAX would wrap:
            // 18446744073709551615 would become -1 and pass the range check. Clamped to the
            // maximum, it fails there instead.
            const int64_t v = time->is_number_unsigned() && time->get<uint64_t>() > uint64_t(INT64_MAX)
                                  ? std::numeric_limits<int64_t>::max()
                                  : time->get<int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                error = RowError(source, row, "time 超出范围: " + time->dump());
                return false;
            }
            table.time = std::to_string(v);
        } else if (time->is_string()) {
            table.time = time->get<std::string>();
        } else {
            error = RowError(source, row, "time 不是整数: " + time->dump());
            return false;
        }
        int ms = 0;
        if (!ParseDecimal(table.time, ms)) {
            error = RowError(source, row, "time 不是整数: " + time->dump());
            return false;
        }
        auto key = item.find("pressKey");
        // A missing or non-string pressKey is no error: the text stays empty and the beat becomes
        // Light.
        if (key != item.end() && key->is_string())
            table.pressKey = key->get<std::string>();
        points.emplace_back(ms, ParsePressKey(table.pressKey));
    }
    out = std::move(points);
    return true;
}

}  // namespace TempoDrive
