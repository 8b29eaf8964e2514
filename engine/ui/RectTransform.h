#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

// An axis-aligned rectangle in its parent's rectangle, in canvas units (reference pixels).
// anchorMin/anchorMax are fractions of the parent rect; pivot is a fraction of this rect;
// anchoredPosition is the pivot's offset from the anchor reference point; sizeDelta is the size
// beyond the anchors' span. The local position's x and y follow from these and are kept in sync.
//
// Writes that bypass the rect setters (setLocalPosition, setPosition, SetParent keeping the world
// position) are adopted into anchoredPosition the next time it is read or the rect is refreshed; a
// reparent that keeps the local values re-places the rect from its anchors in the new parent at the
// next Refresh (the raycaster and the renderer refresh every rect they visit).
class RectTransform : public Transform {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  // lower-left corner in local space of this transform
        glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
        glm::vec2 min() const { return {x, y}; }
        glm::vec2 max() const { return {x + width, y + height}; }
        bool Contains(const glm::vec2& p) const {
            return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
        }
    };

    const glm::vec2& anchorMin() const { return m_anchorMin; }
    const glm::vec2& anchorMax() const { return m_anchorMax; }
    const glm::vec2& pivot() const { return m_pivot; }
    const glm::vec2& anchoredPosition() const;
    const glm::vec2& sizeDelta() const { return m_sizeDelta; }
    void setAnchorMin(const glm::vec2& v);
    void setAnchorMax(const glm::vec2& v);
    void setPivot(const glm::vec2& v);
    void setAnchoredPosition(const glm::vec2& v);
    void setSizeDelta(const glm::vec2& v);
    // Sets anchors, pivot, position and size in one sync (layout loading, layout groups).
    void SetLayout(const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& pivot,
                   const glm::vec2& anchoredPosition, const glm::vec2& sizeDelta);
    // Stretches to the parent's rect with the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in this transform's local space (pivot at the origin).
    Rect rect() const;
    glm::vec2 size() const;
    void SetSizeWithCurrentAnchors(int axis, float size);  // axis 0 = horizontal, 1 = vertical
    // Corners in world (canvas) space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(glm::vec3 out[4]) const;
    // True when the world-space point lies inside the rectangle (false for a collapsed scale).
    bool ContainsWorldPoint(const glm::vec2& p) const;

    // Reconciles with writes that bypassed the rect setters (see above) for this rect and its subtree.
    void Refresh();

    // The parent's rectangle size, or the canvas size at the root.
    glm::vec2 parentSize() const;
    static void SetRootSize(const glm::vec2& size);
    static glm::vec2 rootSize();

private:
    // Offset of the anchor reference point from the parent's pivot, in the parent's local space.
    glm::vec2 AnchorOffset() const;
    // Takes a foreign local-position write into m_anchoredPosition.
    void AdoptForeignWrite() const;
    void SyncLocalPosition();

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    mutable glm::vec2 m_anchoredPosition{0.0f};
    glm::vec2 m_sizeDelta{100.0f};
    // What the last sync wrote, to tell our own writes from foreign ones.
    mutable glm::vec2 m_lastLocal{0.0f};
    mutable glm::vec2 m_lastOffset{0.0f};
    mutable Ref<Transform> m_syncedParent;
    mutable bool m_synced = false;
};

}  // namespace Engine
