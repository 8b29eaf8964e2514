/*
 * Arranges children one after another along the group's own axis and fits each one separately on
 * the other axis. SizesOf yields a child's minimum, preferred and flexible sizes, and Total folds
 * them into the group's own: summed along the axis, the largest across it. SetLayout then divides
 * the rect's size using those same totals. Nothing is cached, so every call measures the children
 * again.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform* child,
                                                                                     int axis) const {
    ChildSizes s;
    if (controls(axis)) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled reports its current size as both minimum and
        // preferred, so it cannot be squeezed.
        s.min = s.preferred = child->sizeDelta()[axis];
        s.flexible = 0.0f;
    }
    // Expansion gives every child a weight of at least 1; a larger weight of its own is kept.
    if (expands(axis))
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
    // True when the queried axis is the group's own direction: 1 for a vertical group, 0 for a
    // horizontal one.
    const bool along = (axis == 1) == m_vertical;
    auto children = rectChildren();
    float total = 0.0f;
    for (RectTransform* c : children) {
        ChildSizes s = SizesOf(c, axis);
        float v = preferred ? s.preferred : s.min;
        total = along ? total + v : std::max(total, v);
    }
    if (along && children.size() > 1)
        total += spacing * static_cast<float>(children.size() - 1);
    return total + PaddingTotal(axis);
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const {
    return Total(axis, false);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    return Total(axis, true);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self)
        return;
    auto children = rectChildren();
    if (reverseArrangement)
        std::reverse(children.begin(), children.end());
    const float size = self->size()[axis];
    const float alignment = AlignmentOnAxis(axis);
    const bool along = (axis == 1) == m_vertical;

    if (!along) {
        const float inner = size - PaddingTotal(axis);
        for (RectTransform* c : children) {
            ChildSizes s = SizesOf(c, axis);
            // A flexible child fills the padded span, a rigid one stops at its preferred size.
            // With size 100, padding 20 and a preferred size of 50, they get 80 and 50.
            float space = std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            float start = GetStartOffset(axis, space);
            if (controls(axis))
                SetChildAlongAxis(c, axis, start, space);
            else
                SetChildAlongAxis(c, axis, start + (space - c->sizeDelta()[axis]) * alignment);
        }
        return;
    }

    const float totalMin = MinSize(axis);
    const float totalPreferred = PreferredSize(axis);
    float totalFlexible = 0.0f;
    for (RectTransform* c : children)
        totalFlexible += SizesOf(c, axis).flexible;

    float pos = PaddingStart(axis);
    float flexMultiplier = 0.0f;
    float minToPreferred = 0.0f;
    // Fraction of the way from minimum to preferred size: totals of 100 and 200 in a rect of 150
    // give 0.5, so a child of 20 to 60 gets 40. Equal totals would divide by zero, hence the
    // separate branch.
    if (totalMin != totalPreferred)
        minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    else
        minToPreferred = 1.0f;
    // Surplus is shared by weight: 300 against a preferred 200 with weights 1 and 3 gives a
    // multiplier of 25, adding 25 and 75. With no weights, the whole row or column is shifted
    // instead.
    if (size > totalPreferred) {
        if (totalFlexible > 0.0f)
            flexMultiplier = (size - totalPreferred) / totalFlexible;
        else
            pos = GetStartOffset(axis, totalPreferred - PaddingTotal(axis));
    }
    for (RectTransform* c : children) {
        ChildSizes s = SizesOf(c, axis);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexMultiplier;
        if (controls(axis))
            SetChildAlongAxis(c, axis, pos, childSize);
        else
            SetChildAlongAxis(c, axis, pos + (childSize - c->sizeDelta()[axis]) * alignment);
        // Advances by the slot rather than the child's own size, so an uncontrolled child smaller
        // than its slot leaves the rest empty.
        pos += childSize + spacing;
    }
}

}  // namespace Engine
