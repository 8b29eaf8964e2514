#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// One reward of the chest draw, "Config/TreasureTable".
struct TreasureTable {
    static constexpr const char* kAddress = "Config/TreasureTable";

    enum class TreasureType { Tyre = 0, Paint = 1, Coin = 2 };

    int id = 0;
    TreasureType type = TreasureType::Coin;
    int value = 0;    // the tyre skin id, the paint id or the number of coins
    float radio = 0;  // relative weight in the draw, never negative

    // Rows in file order; throws DataLoadError for a malformed row, a repeated id or a negative weight.
    static std::vector<TreasureTable> Load(const std::string& address = kAddress);
    static std::vector<TreasureTable> Parse(const std::string& fileName, const std::string& json);
};

inline const char* EnumMemberName(TreasureTable::TreasureType value) {
    switch (value) {
        case TreasureTable::TreasureType::Tyre:
            return "Tyre";
        case TreasureTable::TreasureType::Paint:
            return "Paint";
        case TreasureTable::TreasureType::Coin:
            return "Coin";
    }
    return nullptr;
}

}  // namespace TempoDrive
