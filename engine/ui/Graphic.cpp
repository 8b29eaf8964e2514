/*
 * Setters store a value only when it differs from the current one, so the version moves on real
 * changes, and the draw colour is combined from the stored parts on each call.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::setColor(const glm::vec4& color) {
    if (color == m_color)
        return;
    m_color = color;
    MarkChanged();
}

void Graphic::setAlpha(float alpha) {
    glm::vec4 c = m_color;
    c.a = alpha;
    setColor(c);
}

void Graphic::setTint(const glm::vec4& tint) {
    if (tint == m_tint)
        return;
    m_tint = tint;
    MarkChanged();
}

void Graphic::setCrossFadeAlpha(float alpha) {
    // Clamping comes before the comparison, so passing 1.5 to a graphic already at 1 counts as no
    // change.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == m_crossFadeAlpha)
        return;
    m_crossFadeAlpha = alpha;
    MarkChanged();
}

// Alphas multiply: 0.5 in the colour, 0.5 in the tint and a cross-fade of 0.5 under a group at 1
// draw at 0.125.
glm::vec4 Graphic::drawColor() const {
    glm::vec4 c = m_color * m_tint;
    c.a *= m_crossFadeAlpha * CanvasGroup::AlphaFor(gameObject());
    return c;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

Canvas* Graphic::canvas() const {
    return Canvas::FindFor(gameObject());
}

}  // namespace Engine
