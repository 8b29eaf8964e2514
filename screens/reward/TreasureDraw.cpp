/*
 * Reads the chest rewards from a JSON table into rows and a sum of weights, then picks a row by
 * its share of that sum. Load and Parse differ only in where the reader gets its text, and both
 * pass it on to FromReader. A reader that can't be built is logged and yields a draw without rows,
 * so neither error reaches the caller.
 */
#include "screens/reward/TreasureDraw.h"

#include <cmath>
#include <exception>
#include <memory>
#include <unordered_map>

#include "data/store/DataLoadError.h"
#include "data/store/JsonTableReader.h"
#include "engine/core/Log.h"

namespace TempoDrive {

namespace {
constexpr const char* kSkipped = ",该条已跳过";

}  // namespace

TreasureDraw TreasureDraw::Load(const std::string& address) {
    std::unique_ptr<JsonTableReader> reader;
    try {
        reader = std::make_unique<JsonTableReader>(address);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + ",宝箱没有奖励");
        return {};
    }
    return FromReader(*reader);
}

TreasureDraw TreasureDraw::Parse(const std::string& fileName, const std::string& json) {
    std::unique_ptr<JsonTableReader> reader;
    try {
        reader = std::make_unique<JsonTableReader>(fileName, json);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + ",宝箱没有奖励");
        return {};
    }
    return FromReader(*reader);
}

TreasureDraw TreasureDraw::FromReader(const JsonTableReader& reader) {
    TreasureDraw draw;
    std::unordered_map<int, size_t> seen;
    for (size_t i = 0; i < reader.size(); ++i) {
        try {
            TreasureTable row;
            row.id = reader.Int(i, "id");
            row.type = reader.Enum<TreasureTable::TreasureType>(i, "type", 3);
            row.value = reader.Int(i, "value");
            row.radio = reader.Float(i, "radio");
            // Written as a negated comparison because NaN fails every comparison and would slip
            // past radio < 0. An infinite weight would make the sum infinite too.
            if (!(row.radio >= 0.0f) || !std::isfinite(row.radio))
                reader.Fail(i, "成员 \"radio\" 应为非负的有限数");
            // The last check before the row is stored: a row that throws leaves nothing in m_rows
            // or m_sum, so the sum matches the rows kept.
            reader.CheckUnique(i, "id", row.id, seen);
            draw.m_rows.push_back(row);
            draw.m_sum += row.radio;
        } catch (const DataLoadError& e) {
            Engine::Log::Error(std::string(e.what()) + kSkipped);
        }
    }
    if (draw.m_rows.empty())
        Engine::Log::Error("配置表 " + reader.fileName() + " 没有可用的宝箱奖励");
    return draw;
}

// With weights 1, 3 and 6 the sum is 10; r = 0.35 gives a target of 3.5, the running totals are 1
// and 4, and the second row is returned.
const TreasureTable* TreasureDraw::Pick(const std::vector<TreasureTable>& rows, float sum, float r) {
    const float target = r * sum;
    float total = 0.0f;
    for (const TreasureTable& row : rows) {
        total += row.radio;
        if (target <= total)
            return &row;
    }
    return nullptr;
}

}  // namespace TempoDrive
