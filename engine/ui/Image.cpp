/*
 * Holds the settings that decide how a sprite fills a rect and announces changes to them through
 * MarkChanged. A new sprite also marks the layout dirty, because nativeSize feeds the preferred
 * size. The drawn sprite and the one whose store reference is held are separate fields, so
 * setSprite leaves that reference alone.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Sprite* Image::sprite() const {
    return m_sprite.get();
}

void Image::setSprite(Sprite* sprite) {
    if (Ref<Sprite>(sprite) == m_sprite)
        return;
    m_sprite = sprite;
    LayoutRebuilder::MarkDirty();  // the preferred size is the sprite's
    MarkChanged();
}

void Image::setType(Type type) {
    m_type = type;
    MarkChanged();
}

void Image::setFillMethod(FillMethod method) {
    m_fillMethod = method;
    MarkChanged();
}

void Image::setFillOrigin(int origin) {
    // Horizontal and Vertical use just 0 and 1, yet 2 and 3 are stored for them too.
    m_fillOrigin = std::clamp(origin, 0, 3);
    MarkChanged();
}

void Image::setFillAmount(float amount) {
    // Clamping comes before the comparison, so 1.5 on an already full image counts as no change.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == m_fillAmount)
        return;
    m_fillAmount = amount;
    MarkChanged();
}

void Image::setFillClockwise(bool clockwise) {
    m_fillClockwise = clockwise;
    MarkChanged();
}

void Image::setFillCenter(bool on) {
    m_fillCenter = on;
    MarkChanged();
}

void Image::setPixelsPerUnitMultiplier(float multiplier) {
    m_pixelsPerUnitMultiplier = std::max(0.01f, multiplier);
    MarkChanged();
}

glm::vec4 Image::borderSize() const {
    Sprite* s = sprite();
    if (!s)
        return glm::vec4(0.0f);
    const Sprite::Border& b = s->border();
    // Sprite pixels are canvas units at the default 100 pixels per unit, as in nativeSize.
    const float scale = 100.0f / (std::max(s->pixelsPerUnit, 0.01f) * m_pixelsPerUnitMultiplier);
    // A 20-pixel border at 200 pixels per unit and multiplier 2 gives 100 / (200 * 2) = 0.25, so 5
    // canvas units.
    return glm::vec4(b.left, b.bottom, b.right, b.top) * scale;
}

void Image::setPreserveAspect(bool on) {
    m_preserveAspect = on;
    MarkChanged();
}

glm::vec2 Image::nativeSize() const {
    Sprite* s = sprite();
    return s ? s->size() : glm::vec2(0.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite())
        return;
    glm::vec2 size = nativeSize();
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

// Takes over a reference the caller already owns: nothing is acquired here, while the one held
// before goes back to the store.
void Image::HoldSpriteReference(Sprite* sprite) {
    if (Sprite* old = m_heldSprite.get())
        AssetStore::Instance().Release(old);
    m_heldSprite = sprite;
}

void Image::OnDestroy() {
    if (Sprite* held = m_heldSprite.get())
        AssetStore::Instance().Release(held);
    // Cleared so that a second call cannot release the same reference again.
    m_heldSprite = nullptr;
}

}  // namespace Engine
