/*
 * Works out the scroll position that centres a target in a scroll view, without moving the view
 * itself.
 */
#include "framework/extensions/ScrollRectExtent.h"

#include <algorithm>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace NimbusFramework {

glm::vec2 ScrollRectExtent::CenterPoint(Engine::ScrollRect* scrollRect, const Engine::RectTransform* target) {
    if (!scrollRect)
        return glm::vec2(0.0f);
    const glm::vec2 current = scrollRect->normalizedPosition();
    const Engine::RectTransform* view = scrollRect->viewport();
    const Engine::RectTransform* content = scrollRect->content();
    if (!view || !content || !target)
        return current;

    // Everything in the viewport's local space.
    const Engine::RectTransform::Rect viewRect = view->rect();
    const glm::vec2 viewCentre = viewRect.center();
    const glm::vec2 targetCentre(
        view->InverseTransformPoint(target->TransformPoint(glm::vec3(target->rect().center(), 0.0f))));
    // Taking the minimum and maximum over all four corners gives the content's size in viewport
    // units, even when the content is scaled or rotated.
    glm::vec3 corners[4];
    content->GetWorldCorners(corners);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p(view->InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The distance the content can travel per axis; zero or less means there is nothing to scroll.
    const glm::vec2 hidden = (hi - lo) - glm::vec2(viewRect.width, viewRect.height);
    const glm::vec2 offset = viewCentre - targetCentre;

    glm::vec2 result = current;
    // With 600 units hidden and a target 150 below the centre, offset is 150 and the position
    // drops by 0.25, say from 1 to 0.75.
    for (int axis = 0; axis < 2; ++axis)
        if (hidden[axis] > 0.0f)
            result[axis] = std::clamp(current[axis] - offset[axis] / hidden[axis], 0.0f, 1.0f);
    return result;
}

}  // namespace NimbusFramework
