#pragma once

#include <string>
#include <vector>

#include "engine/core/EnumTable.h"

#define TEMPODRIVE_TREASURE_TABLE_TREASURE_TYPE_MEMBERS(X) \
    X(Tyre, 0)                                             \
    X(Paint, 1)                                            \
    X(Coin, 2)

namespace TempoDrive {

// One reward of the chest draw, "Config/TreasureTable".
struct TreasureTable {
    static constexpr const char* kAddress = "Config/TreasureTable";

    enum class TreasureType { TEMPODRIVE_TREASURE_TABLE_TREASURE_TYPE_MEMBERS(ENGINE_ENUM_MEMBER) };

    int id = 0;
    TreasureType type = TreasureType::Coin;
    int value = 0;    // the tyre skin id, the paint id or the number of coins
    float radio = 0;  // relative weight in the draw, never negative

    // Rows in file order; throws DataLoadError for a malformed row, a repeated id or a negative weight.
    static std::vector<TreasureTable> Load(const std::string& address = kAddress);
    static std::vector<TreasureTable> Parse(const std::string& fileName, const std::string& json);
};

ENGINE_ENUM_NAMES(TreasureTable::TreasureType, TEMPODRIVE_TREASURE_TABLE_TREASURE_TYPE_MEMBERS)

}  // namespace TempoDrive
