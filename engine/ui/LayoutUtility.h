#pragma once

namespace Engine {

class RectTransform;

// Layout sizes of a rect, per axis (0 horizontal, 1 vertical): a LayoutElement's values first, then a
// layout group's from its children, then the content's (text, image). Flexible sizes come only from
// LayoutElement.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // Inactive, or marked to be left out of layout.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace Engine
