#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row (horizontal) or a column (vertical) with `spacing` between them. Along each axis a
// group may control its children's sizes (childControlWidth/Height: sizes from their min, preferred and
// flexible sizes) and give them the spare room (childForceExpandWidth/Height).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // Last child first.
    bool reverseArrangement = false;

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(RectTransform* child, int axis) const;
    float Total(int axis, bool preferred) const;
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    bool m_vertical;
};

}  // namespace Engine
