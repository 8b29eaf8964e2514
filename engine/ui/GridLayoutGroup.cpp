/*
 * Places children in equal cells, ignoring their own sizes. CellCounts derives columns and rows
 * from the child count and the constraint, the size queries turn those counts into lengths, and
 * SetLayout positions the children on one axis per call. Under Flexible the counts follow the
 * rect's current size, so the preferred size changes with it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

glm::ivec2 GridLayoutGroup::CellCounts() const {
    const int n = static_cast<int>(rectChildren().size());
    const int count = std::max(constraintCount, 1);
    int columns, rows;
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = n > 0 ? (n + columns - 1) / columns : 0;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = n > 0 ? (n + rows - 1) / rows : 0;
    } else {
        RectTransform* rt = rectTransform();
        glm::vec2 size = rt ? rt->size() : glm::vec2(0.0f);
        if (startAxis == Axis::Horizontal) {
            // N cells have only N - 1 gaps, so one spacing is added before dividing. The 0.001
            // protects an exact fit from rounding: width 320 without padding, cells of 100 and
            // spacing 10 give 330.001 / 110, so 3 columns.
            float w = size.x - padding.horizontal() + spacing.x + 0.001f;
            columns = std::max(1, static_cast<int>(std::floor(w / (cellSize.x + spacing.x))));
            rows = n > 0 ? (n + columns - 1) / columns : 0;
        } else {
            float h = size.y - padding.vertical() + spacing.y + 0.001f;
            rows = std::max(1, static_cast<int>(std::floor(h / (cellSize.y + spacing.y))));
            columns = n > 0 ? (n + rows - 1) / rows : 0;
        }
    }
    return {columns, rows};
}

float GridLayoutGroup::MinSize(int axis) const {
    // A flexible grid can rewrap down to a single cell per line, so one cell is its minimum; a
    // fixed count cannot shrink.
    if (constraint == Constraint::Flexible)
        return PaddingTotal(axis) + cellSize[axis];
    return PreferredSize(axis);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    glm::ivec2 counts = CellCounts();
    int cells = counts[axis];
    if (cells <= 0)
        return PaddingTotal(axis);
    return PaddingTotal(axis) + cells * cellSize[axis] + (cells - 1) * spacing[axis];
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    glm::ivec2 counts = CellCounts();
    const int perLine = std::max(1, startAxis == Axis::Horizontal ? counts.x : counts.y);
    // Counts only the occupied lines and cells, so alignment works on the block actually filled: 2
    // children with room for 5 per line are aligned as 2 columns.
    const int columns = startAxis == Axis::Horizontal ? std::min(perLine, n) : (n + perLine - 1) / perLine;
    const int rows = startAxis == Axis::Horizontal ? (n + perLine - 1) / perLine : std::min(perLine, n);
    glm::vec2 required(columns * cellSize.x + (columns - 1) * spacing.x,
                       rows * cellSize.y + (rows - 1) * spacing.y);
    const float start = GetStartOffset(axis, required[axis]);
    const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Mirrors inside the occupied block, so with 3 columns index 0 becomes 2 and a part-filled
        // last line still begins at the start corner's side.
        if (flipX)
            x = columns - 1 - x;
        if (flipY)
            y = rows - 1 - y;
        int cell = axis == 0 ? x : y;
        SetChildAlongAxis(children[i], axis, start + (cellSize[axis] + spacing[axis]) * cell, cellSize[axis]);
    }
}

}  // namespace Engine
