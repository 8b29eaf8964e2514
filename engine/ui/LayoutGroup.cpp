/*
 * Shared arithmetic for groups that place children: it collects those taking part, finds where
 * aligned content starts and writes each child's rect from the group's top-left corner. An enabled
 * group is registered with LayoutRebuilder, which drives SetLayout for each axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* LayoutGroup::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    Transform* t = transform();
    for (int i = 0; t && i < t->childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (rt && !rt->gameObject()->destroyRequested() && !LayoutUtility::IgnoresLayout(rt))
            out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on the anchors being numbered row by row, three to a row: 5 is column 2, row 1,
    // giving 1.0 across and 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float available = rt ? rt->size()[axis] : 0.0f;
    // Width 100, padding 10 + 10 and content 40 leave 40; centred, content starts at 10 + 20 = 30.
    // Oversized content makes this negative and, when centred, sticks out on both sides.
    float surplus = available - (requiredSpaceWithoutPadding + PaddingTotal(axis));
    return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child)
        return;
    const glm::vec2 corner(0.0f, 1.0f);
    glm::vec2 sizeDelta = child->sizeDelta();
    if (size >= 0.0f)
        sizeDelta[axis] = size;
    float s = sizeDelta[axis];
    glm::vec2 position = child->anchoredPosition();
    // Vertical positions grow upwards, so the distance down is negated: pos 10, height 20 and
    // pivot 0.5 give -20.
    position[axis] = axis == 0 ? pos + s * child->pivot().x : -pos - s * (1.0f - child->pivot().y);
    // Writes only real differences; otherwise each rebuild would count as a change and cause
    // another one next frame.
    if (child->anchorMin() != corner || child->anchorMax() != corner || child->sizeDelta() != sizeDelta ||
        child->anchoredPosition() != position)
        child->SetLayout(corner, corner, child->pivot(), position, sizeDelta);
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(this);
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

}  // namespace Engine
