/*
 * Derives a rect's size and local position from its anchors, pivot, anchored position and size
 * delta, climbing through the parent rects up to the shared root size. Each setter first adopts a
 * pending outside write, then marks layout dirty if the value differs, stores it and syncs the
 * subtree. The sync records the position, offset and parent it used, and later calls compare
 * against that record to detect outside moves, reparenting or a resized parent.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {
namespace {
glm::vec2 g_rootSize{1125.0f, 2436.0f};
}

// Rects are not moved here: a rect whose anchor offset depends on the root size is re-placed when
// Refresh finds that the offset has changed.
void RectTransform::SetRootSize(const glm::vec2& size) {
    if (size != g_rootSize)
        LayoutRebuilder::MarkDirty();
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

// With anchors 0 to 1 in a parent 1000 wide, a size delta of -40 gives 960. With equal anchors the
// span is zero and the size delta is the whole size.
glm::vec2 RectTransform::size() const {
    return parentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

RectTransform::Rect RectTransform::rect() const {
    glm::vec2 s = size();
    return Rect{-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

// Example: both anchors at 0 in a parent 1000 wide with pivot 0.5 give (0 - 0.5) * 1000 = -500,
// the parent's left edge. Without a parent rect the root's pivot is taken as its centre.
glm::vec2 RectTransform::AnchorOffset() const {
    glm::vec2 ps = parentSize();
    glm::vec2 parentPivot{0.5f};
    if (auto* p = dynamic_cast<RectTransform*>(parent()))
        parentPivot = p->pivot();
    glm::vec2 anchorRef = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return (anchorRef - parentPivot) * ps;
}

// Const because the anchoredPosition getter needs it; it changes only the mutable fields. Example:
// offset 100 and anchored position 20 were synced as local 120; if the transform is then moved to
// 150, the anchored position becomes 50.
void RectTransform::AdoptForeignWrite() const {
    if (!m_synced)
        return;  // nothing of ours was written yet: the anchors rule
    glm::vec2 local(localPosition());
    if (local == m_lastLocal)
        return;
    // Someone moved the transform directly. Express the new place relative to the anchors it was
    // meant for: the offset of the last sync while the parent is the same, the new parent's otherwise.
    const bool sameParent = m_syncedParent.get() == parent();
    glm::vec2 offset = sameParent ? m_lastOffset : AnchorOffset();
    m_anchoredPosition = local - offset;
    m_lastLocal = local;
    m_lastOffset = offset;
    m_syncedParent = parent();
}

const glm::vec2& RectTransform::anchoredPosition() const {
    AdoptForeignWrite();
    return m_anchoredPosition;
}

// Outside writes must be adopted before the position is recomputed, or they would be overwritten.
// The children follow because their offsets depend on this rect's size and pivot.
void RectTransform::SyncLocalPosition() {
    AdoptForeignWrite();
    glm::vec2 offset = AnchorOffset();
    glm::vec2 local = offset + m_anchoredPosition;
    glm::vec3 lp = localPosition();
    if (lp.x != local.x || lp.y != local.y)
        setLocalPosition(glm::vec3(local, lp.z));
    m_lastLocal = local;
    m_lastOffset = offset;
    m_syncedParent = parent();
    m_synced = true;
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(GetChild(i)))
            c->SyncLocalPosition();
}

void RectTransform::Refresh() {
    AdoptForeignWrite();
    // A reparent that kept the local position is not seen as an outside write, so the parent is
    // compared separately.
    if (!m_synced || m_syncedParent.get() != parent() || AnchorOffset() != m_lastOffset) {
        SyncLocalPosition();  // also refreshes the subtree
        return;
    }
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(GetChild(i)))
            c->Refresh();
}

void RectTransform::setAnchorMin(const glm::vec2& v) {
    AdoptForeignWrite();
    if (m_anchorMin != v)
        LayoutRebuilder::MarkDirty();
    m_anchorMin = v;
    SyncLocalPosition();
}
void RectTransform::setAnchorMax(const glm::vec2& v) {
    AdoptForeignWrite();
    if (m_anchorMax != v)
        LayoutRebuilder::MarkDirty();
    m_anchorMax = v;
    SyncLocalPosition();
}
void RectTransform::setPivot(const glm::vec2& v) {
    AdoptForeignWrite();
    if (m_pivot != v)
        LayoutRebuilder::MarkDirty();
    m_pivot = v;
    SyncLocalPosition();
}
// Adopting before the assignment matters: the adoption inside SyncLocalPosition would otherwise
// find the outside write still pending and replace the new value with it.
void RectTransform::setAnchoredPosition(const glm::vec2& v) {
    AdoptForeignWrite();
    if (m_anchoredPosition != v)
        LayoutRebuilder::MarkDirty();
    m_anchoredPosition = v;
    SyncLocalPosition();
}
// The rect's own position does not depend on its size delta; the sync is needed for the children,
// which are anchored to fractions of this size.
void RectTransform::setSizeDelta(const glm::vec2& v) {
    AdoptForeignWrite();
    if (m_sizeDelta != v)
        LayoutRebuilder::MarkDirty();
    m_sizeDelta = v;
    SyncLocalPosition();
}

void RectTransform::SetLayout(const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& pivot,
                              const glm::vec2& anchoredPosition, const glm::vec2& sizeDelta) {
    AdoptForeignWrite();
    if (m_anchorMin != anchorMin || m_anchorMax != anchorMax || m_pivot != pivot ||
        m_anchoredPosition != anchoredPosition || m_sizeDelta != sizeDelta)
        LayoutRebuilder::MarkDirty();
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_pivot = pivot;
    m_anchoredPosition = anchoredPosition;
    m_sizeDelta = sizeDelta;
    m_synced = false;  // the given values win over whatever the transform held
    SyncLocalPosition();
}

// Example with left 10, right 30 and pivot 0.5: the size delta is -40 and the anchored position 5
// - 15 = -10. In a parent 1000 wide the rect is 960 wide and spans -490 to 470 around the centre,
// which leaves 10 and 30.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    LayoutRebuilder::MarkDirty();
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = {-(left + right), -(bottom + top)};
    m_anchoredPosition = {left * (1 - m_pivot.x) - right * m_pivot.x,
                          bottom * (1 - m_pivot.y) - top * m_pivot.y};
    m_synced = false;
    SyncLocalPosition();
}

// Solves size() for the size delta: a width of 300 with anchors 0 to 1 in a parent 1000 wide needs
// 300 - 1000 = -700.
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
    const glm::mat4& m = localToWorldMatrix();
    // A rect scaled to nothing covers nothing (and has no inverse).
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (std::fabs(det) < 1e-12f)
        return false;
    // Testing in local space lets a rotated or scaled rect be checked against its plain
    // axis-aligned bounds.
    glm::vec3 local = InverseTransformPoint(glm::vec3(p, 0));
    return rect().Contains(glm::vec2(local));
}

}  // namespace Engine
