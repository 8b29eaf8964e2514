#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

// Base of the components that place their active children. Children are positioned from the group's
// upper-left corner (their anchors are set to it), inside the padding, aligned by childAlignment.
// Groups re-place their children once per frame after LateUpdate (LayoutRebuilder), or at once through
// LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
        float horizontal() const { return left + right; }
        float vertical() const { return top + bottom; }
    };

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    // Places the children along one axis (0 horizontal, 1 vertical); the rebuild does 0 before 1.
    virtual void SetLayout(int axis) = 0;

    RectTransform* rectTransform() const;
    // Active children that take part in layout, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Fraction of free space before the content along the axis: 0 at the left/top, 1 at the right/bottom.
    float AlignmentOnAxis(int axis) const;
    float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    // Offset from the group's top-left edge at which content of the given size starts, after alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Positions a child at pos from the group's top-left along axis, optionally setting its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.0f);
};

}  // namespace Engine
