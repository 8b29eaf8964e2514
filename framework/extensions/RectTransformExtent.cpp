/*
 * Computes where a UI rectangle's centre lies in the world, independent of its pivot.
 */
#include "framework/extensions/RectTransformExtent.h"

#include "engine/ui/RectTransform.h"

namespace NimbusFramework {

glm::vec3 RectTransformExtent::ClearPivotOffset(const Engine::RectTransform* rect) {
    if (!rect)
        return glm::vec3(0.0f);
    const Engine::RectTransform::Rect r = rect->rect();
    const glm::vec2& pivot = rect->pivot();
    // With pivot (0, 0) and size 200 x 100 this adds (100, 50); a centred pivot adds nothing.
    const glm::vec3 local =
        rect->localPosition() + glm::vec3((0.5f - pivot.x) * r.width, (0.5f - pivot.y) * r.height, 0.0f);
    const Engine::Transform* parent = rect->parent();
    return parent ? parent->TransformPoint(local) : local;
}

}  // namespace NimbusFramework
