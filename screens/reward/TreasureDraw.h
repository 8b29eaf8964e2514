#pragma once

#include <string>
#include <vector>

#include "data/vehicle/TreasureTable.h"

namespace TempoDrive {

// The chest rewards and their weighted draw. Unlike the strict start-up tables, a bad row here costs only
// that row: a negative or non-number weight, an unknown type, a missing member or a repeated id is logged
// with the file and the row and skipped; an unreadable file or an empty list leaves no rows, and a draw
// from no rows awards nothing.
class TreasureDraw {
public:
    static TreasureDraw Load(const std::string& address = TreasureTable::kAddress);
    static TreasureDraw Parse(const std::string& fileName, const std::string& json);

    const std::vector<TreasureTable>& rows() const { return m_rows; }
    float sum() const { return m_sum; }

    // The first row, in table order, whose running total of weights reaches r × sum; null when none does
    // (no rows, or a total that stays below it through rounding). r lies in 0..1.
    const TreasureTable* Pick(float r) const { return Pick(m_rows, m_sum, r); }
    static const TreasureTable* Pick(const std::vector<TreasureTable>& rows, float sum, float r);

private:
    static TreasureDraw FromReader(const class JsonTableReader& reader);

    std::vector<TreasureTable> m_rows;
    float m_sum = 0.0f;
};

}  // namespace TempoDrive
