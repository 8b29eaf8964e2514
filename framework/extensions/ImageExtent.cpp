/*
 * Resizes an image to a requested width or height and derives the other side from the sprite's
 * native proportions. A zero aspect is the shared signal for "nothing to scale by".
 */
#include "framework/extensions/ImageExtent.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace NimbusFramework {

namespace {
// The native aspect (width / height) after applying the native size, or 0 when there is none.
float NativeAspect(Engine::Image* image) {
    if (!image || !image->rectTransform())
        return 0.0f;
    image->SetNativeSize();
    const glm::vec2 native = image->nativeSize();
    // Both sides must be positive, which also keeps the callers from dividing by zero.
    return native.x > 0.0f && native.y > 0.0f ? native.x / native.y : 0.0f;
}

void SetSize(Engine::Image* image, float width, float height) {
    Engine::RectTransform* rect = image->rectTransform();
    rect->SetSizeWithCurrentAnchors(0, width);
    rect->SetSizeWithCurrentAnchors(1, height);
}
}  // namespace

void ImageExtent::ScaleProportionalToWidth(Engine::Image* image, float width) {
    const float aspect = NativeAspect(image);
    // A 200 x 100 sprite has aspect 2, so width 300 gives 300 x 150.
    if (aspect > 0.0f)
        SetSize(image, width, width / aspect);
}

void ImageExtent::ScaleProportionalToHight(Engine::Image* image, float hight) {
    const float aspect = NativeAspect(image);
    if (aspect > 0.0f)
        SetSize(image, aspect * hight, hight);
}

}  // namespace NimbusFramework
