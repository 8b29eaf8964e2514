/*
 * Scrolls a content rect inside a viewport by drag, wheel, inertia and elastic pull-back. Input
 * handlers and LateUpdate first measure both rects in the viewport's local space, then move the
 * content's anchored position, corrected by CalculateOffset where the movement type asks for it.
 * LateUpdate also samples velocity while a drag lasts, glides or springs back once it has ended,
 * and raises onValueChanged when the position or bounds differ from the previous frame's record.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

RectTransform* ScrollRect::content() const {
    return m_content.get();
}

void ScrollRect::setContent(RectTransform* content) {
    m_content = content;
    // Drops the previous frame's record, so the jump to another content is neither measured as
    // velocity nor reported as a change.
    m_havePrev = false;
}

// Falls back to the object's own rect when no viewport is set, and to null when that transform is
// not a RectTransform.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.get())
        return v;
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

void ScrollRect::setViewport(RectTransform* viewport) {
    m_viewport = viewport;
    m_havePrev = false;
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Critically damped spring, integrated exactly for a constant target over dt.
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0.0f)
        return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

// Resistance grows with the distance and the result stays below viewSize. Pulling 100 past the
// edge of a 500 view gives (1 - 1 / 1.11) * 500, about 49.5. The sign of the input is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    float resisted = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -resisted : resisted;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* content = m_content.get();
    if (!view)
        return;
    RectTransform::Rect vr = view->rect();
    m_viewBounds = Box{vr.min(), vr.max()};
    if (!content) {
        m_contentBounds = Box{};
        return;
    }
    // All four corners go through the view's inverse transform, so rotated or scaled content still
    // gets an enclosing axis-aligned box.
    glm::vec3 corners[4];
    content->GetWorldCorners(corners);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto& c : corners) {
        glm::vec2 p(view->InverseTransformPoint(c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view behaves as if padded to the view's size around its pivot, so a short
    // list rests at its top (pivot at the top) instead of floating free.
    glm::vec2 size = hi - lo;
    glm::vec2 viewSize = m_viewBounds.size();
    glm::vec2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = viewSize[a] - size[a];
        if (excess > 0.0f) {
            // Example: content 200 high in a 500 view has an excess of 300. With pivot y 1 all of
            // it goes below, and the top edge stays where it is.
            lo[a] -= excess * pivot[a];
            hi[a] += excess * (1.0f - pivot[a]);
        }
    }
    m_contentBounds = Box{lo, hi};
}

// Returns the correction that closes a gap between content and view edges after moving the content
// by delta. Example: view 0 to 500, content -300 to 700, delta 400: the low edge lands at 100, so
// the correction is -100. UpdateBounds pads the content to at least the view's size, so closing
// one gap does not open another.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset(0.0f);
    if (m_movementType == MovementType::Unrestricted)
        return offset;
    for (int a = 0; a < 2; ++a) {
        if (!axisEnabled(a))
            continue;
        float lo = m_contentBounds.min[a] + delta[a];
        float hi = m_contentBounds.max[a] + delta[a];
        if (lo > m_viewBounds.min[a] + 0.001f)
            offset[a] = m_viewBounds.min[a] - lo;
        else if (hi < m_viewBounds.max[a] - 0.001f)
            offset[a] = m_viewBounds.max[a] - hi;
    }
    return offset;
}

// A disabled axis keeps its current coordinate. The bounds are measured again after a move so that
// later steps in the same frame see the new place.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = m_content.get();
    if (!content)
        return;
    glm::vec2 current = content->anchoredPosition();
    if (!m_horizontal)
        position.x = current.x;
    if (!m_vertical)
        position.y = current.y;
    if (position != current) {
        content->setAnchoredPosition(position);
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, glm::vec2& out) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Pressing stops a running glide at once, even if no drag follows.
    if (eventData.button == PointerEventData::InputButton::Left)
        m_velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !m_content)
        return;
    UpdateBounds();
    // The start point is kept in the viewport's space, which does not move along with the content.
    if (!LocalCursor(eventData, m_pointerStartLocal))
        return;
    m_contentStartPosition = m_content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !m_content)
        return;
    glm::vec2 local;
    if (!LocalCursor(eventData, local))
        return;
    UpdateBounds();
    // Computed from the drag's start rather than added up per event, so the rubber resistance is
    // not applied again to an already resisted position.
    glm::vec2 position = m_contentStartPosition + (local - m_pointerStartLocal);
    glm::vec2 offset = CalculateOffset(position - m_content->anchoredPosition());
    // The offset first brings the content back to the edge; elastic movement then lets part of the
    // overshoot through. Dragged 100 too far in a 500 view, the offset is -100 and the content
    // ends about 49.5 past the edge.
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        glm::vec2 viewSize = m_viewBounds.size();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f)
                position[a] -= RubberDelta(offset[a], viewSize[a]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The velocity is left alone so that LateUpdate can carry on with inertia.
    if (eventData.button == PointerEventData::InputButton::Left)
        m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !m_content)
        return;
    UpdateBounds();
    glm::vec2 delta = eventData.scrollDelta;
    // A single wheel scrolls a vertical-only view vertically and a horizontal-only view horizontally.
    if (m_vertical && !m_horizontal) {
        // The larger component is used, so a wheel that reports only x still drives a vertical
        // view: (2, 0) becomes y = 2 before the sign flip.
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    } else if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Wheel away from the user shows what is above: the content moves down.
    delta.y = -delta.y;
    glm::vec2 position = m_content->anchoredPosition() + delta * m_scrollSensitivity;
    // Only clamped content is corrected here; elastic content may leave its bounds and is pulled
    // back in LateUpdate.
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(position - m_content->anchoredPosition());
    m_scrolling = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.get();
    if (!content)
        return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    // A non-zero offset is enough to enter, so content left out of bounds by a resize is corrected
    // even when nothing is moving.
    if (!m_dragging && dt > 0.0f && (offset != glm::vec2(0.0f) || m_velocity != glm::vec2(0.0f))) {
        glm::vec2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (!axisEnabled(a)) {
                m_velocity[a] = 0.0f;
                continue;
            }
            if (m_movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = m_velocity[a];
                // In a frame with wheel input the spring takes three times as long, so it works
                // less strongly against the wheel.
                float smooth = m_scrolling ? m_elasticity * 3.0f : m_elasticity;
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, smooth, dt);
                if (std::fabs(speed) < 1.0f)
                    speed = 0.0f;
                m_velocity[a] = speed;
            } else if (m_inertia) {
                // The rate is the share of speed left after one second; raising it to dt makes the
                // decay independent of the frame rate.
                m_velocity[a] *= std::pow(m_decelerationRate, dt);
                if (std::fabs(m_velocity[a]) < 1.0f)
                    m_velocity[a] = 0.0f;
                position[a] += m_velocity[a] * dt;
            } else {
                m_velocity[a] = 0.0f;
            }
        }
        // Inertia may have carried the content past an edge, so the final position is clamped
        // before it is applied.
        if (m_movementType == MovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia && dt > 0.0f && m_havePrev) {
        glm::vec2 fresh = (content->anchoredPosition() - m_prevPosition) / dt;
        // Blends towards the measured speed to smooth out jitter: at dt 0.02 a fifth of the
        // difference is taken, and from 0.1 seconds on all of it.
        m_velocity = m_velocity + (fresh - m_velocity) * std::min(dt * 10.0f, 1.0f);
    }
    m_scrolling = false;
    if (!m_havePrev || !(m_viewBounds == m_prevViewBounds) || !(m_contentBounds == m_prevContentBounds) ||
        content->anchoredPosition() != m_prevPosition) {
        // The first pass after a reset only fills the record and raises no event.
        bool notify = m_havePrev;
        m_prevPosition = content->anchoredPosition();
        m_prevViewBounds = m_viewBounds;
        m_prevContentBounds = m_contentBounds;
        m_havePrev = true;
        if (notify)
            onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::OnDisable() {
    // Ends the drag, so further OnDrag calls are ignored until a new OnBeginDrag.
    m_dragging = false;
    m_scrolling = false;
    m_velocity = glm::vec2(0.0f);
}

// 0 means the low edges of content and view meet, 1 the high edges. Example: content 1500 and view
// 500 leave 1000 hidden; with the view's low edge at 0 and the content's at -250 the result is
// 0.25. With nothing hidden the result is either 0 or 1, which avoids a division by zero.
glm::vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    glm::vec2 out(0.0f);
    for (int a = 0; a < 2; ++a) {
        float hidden = m_contentBounds.size()[a] - m_viewBounds.size()[a];
        if (hidden <= 0.0f)
            out[a] = m_viewBounds.min[a] > m_contentBounds.min[a] + 0.001f ? 1.0f : 0.0f;
        else
            out[a] = (m_viewBounds.min[a] - m_contentBounds.min[a]) / hidden;
    }
    return out;
}

// Each call measures the bounds afresh, so the second axis starts from the position the first one
// left.
void ScrollRect::setNormalizedPosition(const glm::vec2& p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = m_content.get();
    if (!content)
        return;
    UpdateBounds();
    float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
    // Inverts normalizedPosition: value 0.25 with 1000 hidden and the view's low edge at 0 puts
    // the content's low edge at -250.
    float wantedMin = m_viewBounds.min[axis] - value * hidden;
    glm::vec2 position = content->anchoredPosition();
    float moved = wantedMin - m_contentBounds.min[axis];
    if (std::fabs(moved) > 0.01f) {
        position[axis] += moved;
        // Sets the position directly instead of through SetContentAnchoredPosition, so this also
        // moves an axis that is disabled for scrolling.
        content->setAnchoredPosition(position);
        m_velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

}  // namespace Engine
