/*
 * Maps a value in a range to anchors along one axis, and pointer positions back to a value. A
 * press or drag goes through UpdateDrag to setNormalizedValue and on to Set, where ClampValue
 * limits the value, UpdateVisuals moves the fill and handle, and listeners are told last. Changes
 * to the range or to whole numbers also pass through Set, so the stored value is fitted to the new
 * rules at once.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

// Index into glm vectors: 0 is x, 1 is y.
int Slider::axis() const {
    return (m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::reversed() const {
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

float Slider::ClampValue(float v) const {
    // std::clamp needs ordered bounds, while minValue may be above maxValue. normalizedValue keeps
    // the given order, so with min 10 and max 0 a value of 7.5 lies at 0.25.
    float lo = std::min(m_minValue, m_maxValue), hi = std::max(m_minValue, m_maxValue);
    // NaN would pass through the clamp and never compare equal in Set.
    if (std::isnan(v))
        v = lo;
    v = std::clamp(v, lo, hi);
    if (m_wholeNumbers)
        v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    // The visuals are refreshed even for an equal value, because the range may have changed: 5
    // moves from 0.5 to 0.25 when the maximum goes from 10 to 20.
    if (nv == m_value) {
        UpdateVisuals();
        return;
    }
    // Value and visuals are updated before the event, so listeners read the new state.
    m_value = nv;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(m_value);
}

void Slider::setValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::setMinValue(float v) {
    m_minValue = v;
    Set(m_value, true);
}

void Slider::setMaxValue(float v) {
    m_maxValue = v;
    Set(m_value, true);
}

void Slider::setWholeNumbers(bool on) {
    m_wholeNumbers = on;
    Set(m_value, true);
}

void Slider::setDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // A range of almost no width reads as 0 instead of dividing by zero.
    if (std::fabs(m_maxValue - m_minValue) < 1e-6f)
        return 0.0f;
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float v) {
    // With a range of 10 to 20, 0.25 gives 12.5, which whole numbers round to 13.
    setValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(v, 0.0f, 1.0f));
}

RectTransform* Slider::fillRect() const {
    return m_fillRect.get();
}

void Slider::setFillRect(RectTransform* rect) {
    m_fillRect = rect;
    UpdateVisuals();
}

RectTransform* Slider::handleRect() const {
    return m_handleRect.get();
}

void Slider::setHandleRect(RectTransform* rect) {
    m_handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = m_fillRect.get()) {
        Image* image = fill->gameObject()->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->setFillAmount(n);
        } else {
            // Only the slider's own axis is changed; the other axis keeps its anchors. At n = 0.3
            // the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
            glm::vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
            if (reversed()) {
                lo[a] = 1.0f - n;
                hi[a] = 1.0f;
            } else {
                lo[a] = 0.0f;
                hi[a] = n;
            }
            if (lo != fill->anchorMin() || hi != fill->anchorMax())
                fill->SetLayout(lo, hi, fill->pivot(), fill->anchoredPosition(), fill->sizeDelta());
        }
    }
    if (RectTransform* handle = m_handleRect.get()) {
        glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        // Both anchors meet at one point, so the handle does not stretch along the axis as the
        // value changes.
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        if (lo != handle->anchorMin() || hi != handle->anchorMax())
            handle->SetLayout(lo, hi, handle->pivot(), handle->anchoredPosition(), handle->sizeDelta());
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() &&
           eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // Handle and fill anchors are fractions of their parent, so the pointer is measured in that
    // same rect. The slider's own rect is the last resort.
    RectTransform* area = nullptr;
    if (RectTransform* h = m_handleRect.get())
        area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = m_fillRect.get())
            area = dynamic_cast<RectTransform*>(f->parent());
    if (!area)
        area = rectTransform();
    if (!area)
        return;
    const int a = axis();
    RectTransform::Rect r = area->rect();
    float extent = a == 0 ? r.width : r.height;
    if (extent <= 0.0f)
        return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, local))
        return;
    // Moves the origin to the rect's corner so the position runs from 0 to extent. With r.x =
    // -100, a width of 200 and a cursor at 50, this gives 150, or t = 0.75; a grab offset of 10
    // makes it 0.7.
    local -= glm::vec2(r.x, r.y);
    local -= m_grabOffset;
    float t = std::clamp(local[a] / extent, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, so a press beside the handle brings the handle to the pointer without
    // an old offset.
    m_grabOffset = glm::vec2(0.0f);
    RectTransform* handle = m_handleRect.get();
    // A press on the handle only records the offset; the value waits for a drag.
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position)) {
        glm::vec2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, local))
            m_grabOffset = local - handle->rect().center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Tested on every drag event, so a slider disabled in mid-drag stops following the pointer.
    if (MayDrag(eventData))
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fits the stored value to the range without raising onValueChanged.
    m_value = ClampValue(m_value);
    UpdateVisuals();
}

}  // namespace Engine
