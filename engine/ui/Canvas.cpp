/*
 * Converts between screen pixels and canvas units and keeps the rects of enabled root canvases at
 * the matching size. The screen size and the list of enabled canvases are shared state: OnEnable
 * and OnDisable maintain the list, and SetScreenSize walks it to resize the roots. Scale and size
 * come from the outermost enabled canvas, so a nested canvas follows that one's reference
 * resolution and match value.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
Canvas* EnabledCanvasOn(GameObject* g) {
    for (auto& c : g->components())
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->isActiveAndEnabled())
            return canvas;
    return nullptr;
}
glm::vec2 g_screenSize = Canvas::defaultReferenceResolution();
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

float Canvas::ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match) {
    // A zero or negative size has no usable ratio or logarithm, so the scale falls back to 1.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float lw = std::log2(screen.x / reference.x);
    float lh = std::log2(screen.y / reference.y);
    // For a 2250 x 2436 screen and a 1125 x 2436 reference, lw is 1 and lh is 0; match 0.5 gives
    // 2^0.5, about 1.41, while match 0 gives 2.
    return std::exp2(lw + (lh - lw) * std::clamp(match, 0.0f, 1.0f));
}

void Canvas::SetScreenSize(const glm::vec2& pixels) {
    g_screenSize = glm::max(pixels, glm::vec2(1.0f));
    // The shared root size uses the default reference and an even match, whatever the individual
    // canvases are set to.
    RectTransform::SetRootSize(g_screenSize /
                               ScaleFactorFor(g_screenSize, defaultReferenceResolution(), 0.5f));
    for (Canvas* c : Enabled())
        c->ApplyRootSize();
}

glm::vec2 Canvas::screenSize() {
    return g_screenSize;
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return Enabled();
}

void Canvas::setOverrideSorting(bool on) {
    if (m_overrideSorting != on)
        GameObject::NoteUIChange();  // which list a nested canvas's graphics belong to
    m_overrideSorting = on;
}

void Canvas::setReferenceResolution(const glm::vec2& resolution) {
    m_referenceResolution = resolution;
    ApplyRootSize();
}

void Canvas::setMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    ApplyRootSize();
}

RectTransform* Canvas::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* top = this;
    // The walk goes on to the top and each hit replaces the last, so the outermost enabled canvas
    // wins. With none above, the result is this canvas, even when it is disabled itself.
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (Canvas* c = EnabledCanvasOn(t->gameObject()))
            top = c;
    return const_cast<Canvas*>(top);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return ScaleFactorFor(g_screenSize, root->m_referenceResolution, root->m_match);
}

glm::vec2 Canvas::canvasSize() const {
    return g_screenSize / scaleFactor();
}

void Canvas::ApplyRootSize() {
    if (!isActiveAndEnabled() || !isRootCanvas())
        return;
    if (RectTransform* rt = rectTransform()) {
        glm::vec2 size = canvasSize();
        const glm::vec2 half(0.5f);
        // Writing the layout just when something differs lets repeated calls leave a settled rect
        // untouched.
        if (rt->anchorMin() != half || rt->anchorMax() != half || rt->sizeDelta() != size ||
            rt->pivot() != half || rt->anchoredPosition() != glm::vec2(0.0f))
            rt->SetLayout(half, half, half, glm::vec2(0.0f), size);
    }
}

glm::vec3 Canvas::ScreenToWorldPoint(const glm::vec2& screen) const {
    const Canvas* root = rootCanvas();
    RectTransform* rt = root->rectTransform();
    glm::vec2 local = screen / scaleFactor();
    if (!rt)
        return glm::vec3(local - canvasSize() * 0.5f, 0.0f);
    RectTransform::Rect r = rt->rect();
    // Adding the rect's corner moves the point from an origin at the screen corner into the rect's
    // local space; WorldToScreenPoint subtracts it again. Without a rect, the canvas is taken as
    // centred on the world origin.
    return rt->TransformPoint(glm::vec3(local + glm::vec2(r.x, r.y), 0.0f));
}

glm::vec2 Canvas::WorldToScreenPoint(const glm::vec3& world) const {
    const Canvas* root = rootCanvas();
    RectTransform* rt = root->rectTransform();
    if (!rt)
        return (glm::vec2(world) + canvasSize() * 0.5f) * scaleFactor();
    RectTransform::Rect r = rt->rect();
    glm::vec2 local(rt->InverseTransformPoint(world));
    return (local - glm::vec2(r.x, r.y)) * scaleFactor();
}

std::vector<Canvas*> Canvas::DrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (c->sortsOnItsOwn())
            out.push_back(c);
    // Stability matters here: it keeps the enabling order for canvases with equal sortingOrder.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->m_sortingOrder < b->m_sortingOrder; });
    return out;
}

Canvas* Canvas::FindFor(const GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (Canvas* c = EnabledCanvasOn(t->gameObject()))
            return c;
    return nullptr;
}

void Canvas::Awake() {
    ApplyRootSize();
}

void Canvas::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
    ApplyRootSize();
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    // The list holds raw pointers, so a canvas has to leave it before it is destroyed.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace Engine
