#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

// A sprite drawn in the rect, whole (Simple), nine-sliced by its border (Sliced; a sprite without one
// draws whole), tiled, or partly (Filled: fillAmount of the
// sprite shown along fillMethod from fillOrigin). Without a sprite it draws a plain quad of its colour.
//
// fillOrigin by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 lower-left,
// 1 upper-left, 2 upper-right, 3 lower-right; Radial180 and Radial360 0 bottom, 1 left, 2 top, 3 right.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;

    Sprite* sprite() const;
    void setSprite(Sprite* sprite);
    Type type() const { return m_type; }
    void setType(Type type);
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method);
    int fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(int origin);
    // Clamped to 0..1.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool clockwise);
    // Sliced: whether the middle of the nine slices is drawn (off: a frame only).
    bool fillCenter() const { return m_fillCenter; }
    void setFillCenter(bool on);
    // Sliced: sprite pixels per canvas unit of the border; 2 draws the corners at half their size. Kept
    // above 0.01.
    float pixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
    void setPixelsPerUnitMultiplier(float multiplier);
    // The sprite's border in canvas units (left, bottom, right, top) before any shrinking to the rect.
    glm::vec4 borderSize() const;
    // Draws the sprite at its aspect ratio, centred in the rect.
    bool preserveAspect() const { return m_preserveAspect; }
    void setPreserveAspect(bool on);

    // The sprite's size in pixels, (0, 0) without a sprite.
    glm::vec2 nativeSize() const;
    void SetNativeSize() override;
    float preferredWidth() const { return nativeSize().x; }
    float preferredHeight() const { return nativeSize().y; }

    // Keeps one store reference to the sprite and gives it back when the image is destroyed (sprites that
    // a layout loaded for this image).
    void HoldSpriteReference(Sprite* sprite);

    void OnDestroy() override;

private:
    Ref<Sprite> m_sprite;
    Ref<Sprite> m_heldSprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
    float m_pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace Engine
