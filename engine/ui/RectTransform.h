#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace Engine {

// An axis-aligned rectangle in its parent's rectangle, in canvas units (reference pixels).
// anchorMin/anchorMax are fractions of the parent rect; pivot is a fraction of this rect;
// anchoredPosition is the pivot's offset from the anchor reference point; sizeDelta is the size
// beyond the anchors' span. The local position's x and y follow from these and are kept in sync.
class RectTransform : public Transform {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  // lower-left corner in local space of this transform
        glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
        bool Contains(const glm::vec2& p) const {
            return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
        }
    };

    const glm::vec2& anchorMin() const { return m_anchorMin; }
    const glm::vec2& anchorMax() const { return m_anchorMax; }
    const glm::vec2& pivot() const { return m_pivot; }
    const glm::vec2& anchoredPosition() const { return m_anchoredPosition; }
    const glm::vec2& sizeDelta() const { return m_sizeDelta; }
    void setAnchorMin(const glm::vec2& v);
    void setAnchorMax(const glm::vec2& v);
    void setPivot(const glm::vec2& v);
    void setAnchoredPosition(const glm::vec2& v);
    void setSizeDelta(const glm::vec2& v);
    // Stretches to the parent's rect with the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in this transform's local space (pivot at the origin).
    Rect rect() const;
    glm::vec2 size() const;
    void SetSizeWithCurrentAnchors(int axis, float size);  // axis 0 = horizontal, 1 = vertical
    // Corners in world (canvas) space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(glm::vec3 out[4]) const;
    // True when the world-space point lies inside the rectangle.
    bool ContainsWorldPoint(const glm::vec2& p) const;

    // The parent's rectangle size, or the canvas size at the root.
    glm::vec2 parentSize() const;
    static void SetRootSize(const glm::vec2& size);
    static glm::vec2 rootSize();

private:
    void SyncLocalPosition();
    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_anchoredPosition{0.0f};
    glm::vec2 m_sizeDelta{100.0f};
};

}  // namespace Engine
