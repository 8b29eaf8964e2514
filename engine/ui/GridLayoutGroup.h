#pragma once

#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of cellSize, filled along startAxis from startCorner. The column (or row) count is
// fixed by the constraint, or as many as fit (Flexible).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    void SetLayout(int axis) override;

private:
    // Columns and rows for the current children and width.
    glm::ivec2 CellCounts() const;
};

}  // namespace Engine
