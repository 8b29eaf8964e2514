/*
 * Holds the texture and uv rect of a raw image and can size its rect to the shown part of the
 * texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::setTexture(Object* texture) {
    m_texture = texture;
    MarkChanged();
}

void RawImage::setUVRect(const UVRect& rect) {
    m_uvRect = rect;
    MarkChanged();
}

glm::vec2 RawImage::nativeSize() const {
    auto* tex = dynamic_cast<Texture2D*>(texture());
    if (!tex)
        return glm::vec2(0.0f);
    return {tex->width() * m_uvRect.width, tex->height() * m_uvRect.height};
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    glm::vec2 size = nativeSize();
    // (0, 0) means there is no known pixel size; the rect then keeps its size instead of
    // collapsing.
    if (!rt || size == glm::vec2(0.0f))
        return;
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

}  // namespace Engine
