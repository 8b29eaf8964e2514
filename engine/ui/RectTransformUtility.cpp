/*
 * Converts points between screen pixels, canvas world space and a rect's local space. Each
 * conversion goes through the canvas found for the rect's object, or through a computed scale and
 * a centred origin if there is none. The bool results report whether the output was written, so
 * callers must check them before reading it.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// Without a canvas, pixels are divided by the scale and shifted by half the scaled screen. At
// scale 2 on a screen 1000 wide, pixel 500 maps to 0 and pixel 1000 to 500 - 250 = 250.
glm::vec3 ScreenToWorld(const RectTransform* rect, const glm::vec2& screen) {
    if (Canvas* c = Canvas::FindFor(rect->gameObject()))
        return c->ScreenToWorldPoint(screen);
    glm::vec2 screenSize = Canvas::screenSize();
    float scale = Canvas::ScaleFactorFor(screenSize, Canvas::defaultReferenceResolution(), 0.5f);
    return glm::vec3(screen / scale - screenSize / scale * 0.5f, 0.0f);
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const glm::vec2& screen, glm::vec3& world) {
    if (!rect)
        return false;
    world = ScreenToWorld(rect, screen);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const glm::vec2& screen, glm::vec2& local) {
    if (!rect)
        return false;
    const glm::mat4& m = rect->localToWorldMatrix();
    // A determinant near zero means the rect's scale has collapsed and the matrix has no usable
    // inverse.
    if (std::fabs(m[0][0] * m[1][1] - m[0][1] * m[1][0]) < 1e-12f)
        return false;
    local = glm::vec2(rect->InverseTransformPoint(ScreenToWorld(rect, screen)));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const glm::vec2& screen) {
    glm::vec2 local;
    // The short circuit keeps a null rect from being dereferenced and an unset local point from
    // being read.
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect->rect().Contains(local);
}

// Reverses ScreenToWorld: at scale 2 on a screen 1000 wide, x 250 gives (250 + 250) * 2 = 1000. A
// null rect takes the path without a canvas.
glm::vec2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rect, const glm::vec3& world) {
    if (Canvas* c = rect ? Canvas::FindFor(rect->gameObject()) : nullptr)
        return c->WorldToScreenPoint(world);
    glm::vec2 screenSize = Canvas::screenSize();
    float scale = Canvas::ScaleFactorFor(screenSize, Canvas::defaultReferenceResolution(), 0.5f);
    return (glm::vec2(world) + screenSize / scale * 0.5f) * scale;
}

}  // namespace Engine
