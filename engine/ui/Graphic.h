#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Canvas;
class RectTransform;

// Something drawn in a rect of a canvas: the base of images and texts.
//
// The drawn colour is color x tint x (1, 1, 1, crossFadeAlpha x group alpha). The tint belongs to the
// selectable driving this graphic (button states) and crossFadeAlpha to toggles (a check mark), so
// neither disturbs the colour set by the game or the template. raycastTarget graphics catch pointers.
class Graphic : public Component {
public:
    const glm::vec4& color() const { return m_color; }
    void setColor(const glm::vec4& color);
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha);

    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool on) { m_raycastTarget = on; }

    const glm::vec4& tint() const { return m_tint; }
    void setTint(const glm::vec4& tint);
    float crossFadeAlpha() const { return m_crossFadeAlpha; }
    void setCrossFadeAlpha(float alpha);

    // The colour the renderer uses, group alpha included.
    glm::vec4 drawColor() const;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above, or null.
    Canvas* canvas() const;

    // Whether a world (canvas-space) point inside the rect counts as a hit; the rect test is done already.
    virtual bool IsRaycastLocationValid(const glm::vec2& worldPoint) const { return true; }
    // Sizes the rect to the content's natural size (a sprite's pixels, a text's preferred size).
    virtual void SetNativeSize() {}

    // Bumped on every change that affects drawing, for the renderer's caches.
    uint64_t version() const { return m_version; }

protected:
    Graphic() = default;
    explicit Graphic(const glm::vec4& color) : m_color(color) {}
    void MarkChanged() { ++m_version; }

private:
    glm::vec4 m_color{1.0f};
    glm::vec4 m_tint{1.0f};
    float m_crossFadeAlpha = 1.0f;
    bool m_raycastTarget = true;
    uint64_t m_version = 1;
};

}  // namespace Engine
