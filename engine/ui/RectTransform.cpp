#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace Engine {
namespace {
glm::vec2 g_rootSize{1125.0f, 2436.0f};
}

void RectTransform::SetRootSize(const glm::vec2& size) {
    g_rootSize = size;
}
glm::vec2 RectTransform::rootSize() {
    return g_rootSize;
}

glm::vec2 RectTransform::parentSize() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent()))
        return p->size();
    return g_rootSize;
}

glm::vec2 RectTransform::size() const {
    return parentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

RectTransform::Rect RectTransform::rect() const {
    glm::vec2 s = size();
    return Rect{-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

void RectTransform::SyncLocalPosition() {
    // Pivot position relative to the parent's pivot, in the parent's local space.
    glm::vec2 ps = parentSize();
    glm::vec2 parentPivot{0.5f};
    if (auto* p = dynamic_cast<RectTransform*>(parent()))
        parentPivot = p->pivot();
    glm::vec2 anchorRef = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    glm::vec2 local = (anchorRef - parentPivot) * ps + m_anchoredPosition;
    glm::vec3 lp = localPosition();
    setLocalPosition(glm::vec3(local, lp.z));
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(GetChild(i)))
            c->SyncLocalPosition();
}

void RectTransform::setAnchorMin(const glm::vec2& v) {
    m_anchorMin = v;
    SyncLocalPosition();
}
void RectTransform::setAnchorMax(const glm::vec2& v) {
    m_anchorMax = v;
    SyncLocalPosition();
}
void RectTransform::setPivot(const glm::vec2& v) {
    m_pivot = v;
    SyncLocalPosition();
}
void RectTransform::setAnchoredPosition(const glm::vec2& v) {
    m_anchoredPosition = v;
    SyncLocalPosition();
}
void RectTransform::setSizeDelta(const glm::vec2& v) {
    m_sizeDelta = v;
    SyncLocalPosition();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = {-(left + right), -(bottom + top)};
    m_anchoredPosition = {left * (1 - m_pivot.x) - right * m_pivot.x,
                          bottom * (1 - m_pivot.y) - top * m_pivot.y};
    SyncLocalPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    glm::vec2 ps = parentSize();
    glm::vec2 sd = m_sizeDelta;
    sd[axis] = s - ps[axis] * (m_anchorMax[axis] - m_anchorMin[axis]);
    setSizeDelta(sd);
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(const glm::vec2& p) const {
    glm::vec3 local = InverseTransformPoint(glm::vec3(p, 0));
    return rect().Contains(glm::vec2(local));
}

}  // namespace Engine
