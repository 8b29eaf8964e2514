#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

// A scrolling view: dragging moves `content` (a child of `viewport`) by its anchored position. After a
// release the content keeps its velocity, slowed by decelerationRate per second (the fraction of speed
// left after one second), and stops below 1 unit per second. Elastic lets the content be pulled past its
// edges with growing resistance and springs it back over about `elasticity` seconds; Clamped keeps it
// inside. A new press stops a fling. Runs on unscaled time, so it scrolls while the game is paused.
//
// normalizedPosition is (0, 0) with the content's lower-left corner at the viewport's and (1, 1) at the
// upper-right; a vertical list at its top reads y = 1.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UIEvent<glm::vec2> onValueChanged;

    RectTransform* content() const;
    void setContent(RectTransform* content);
    // Defaults to this object's rect.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);

    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool on) { m_vertical = on; }
    MovementType movementType() const { return m_movementType; }
    void setMovementType(MovementType type) { m_movementType = type; }
    float elasticity() const { return m_elasticity; }
    void setElasticity(float seconds) { m_elasticity = seconds; }
    bool inertia() const { return m_inertia; }
    void setInertia(bool on) { m_inertia = on; }
    float decelerationRate() const { return m_decelerationRate; }
    void setDecelerationRate(float rate) { m_decelerationRate = rate; }
    // Canvas units per wheel step.
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void setScrollSensitivity(float s) { m_scrollSensitivity = s; }

    // Canvas units per second.
    const glm::vec2& velocity() const { return m_velocity; }
    void setVelocity(const glm::vec2& v) { m_velocity = v; }
    void StopMovement() { m_velocity = glm::vec2(0.0f); }
    bool isDragging() const { return m_dragging; }

    glm::vec2 normalizedPosition();
    void setNormalizedPosition(const glm::vec2& p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnDisable() override;

    // Spring toward target over about smoothTime seconds; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    // How far content pulled `overStretching` past its edge is drawn, with resistance.
    static float RubberDelta(float overStretching, float viewSize);

private:
    struct Box {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
        bool operator==(const Box& o) const { return min == o.min && max == o.max; }
    };
    void UpdateBounds();
    // What to add to the content's position, moved by delta, to bring its edges back inside.
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(const PointerEventData& eventData, glm::vec2& out) const;
    bool axisEnabled(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;

    glm::vec2 m_velocity{0.0f};
    bool m_dragging = false;
    bool m_scrolling = false;
    glm::vec2 m_pointerStartLocal{0.0f};
    glm::vec2 m_contentStartPosition{0.0f};
    Box m_viewBounds;
    Box m_contentBounds;
    Box m_prevViewBounds;
    Box m_prevContentBounds;
    glm::vec2 m_prevPosition{0.0f};
    bool m_havePrev = false;
};

}  // namespace Engine
