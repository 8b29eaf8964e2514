#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the slider. The fill rect
// spans from the start to the value (a Filled image on it gets the fill amount instead); the handle sits
// at the value. Pointer positions are read in the handle's parent rect (or the fill's parent when there
// is no handle); pressing on the handle keeps the grab offset so the handle does not jump.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIEvent<float> onValueChanged;

    float minValue() const { return m_minValue; }
    void setMinValue(float v);
    float maxValue() const { return m_maxValue; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool on);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);

    // Clamped to the range and rounded when wholeNumbers.
    float value() const { return m_value; }
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 along the range.
    float normalizedValue() const;
    void setNormalizedValue(float v);

    RectTransform* fillRect() const;
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    void setHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void OnEnable() override;

private:
    int axis() const;
    bool reversed() const;
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    glm::vec2 m_grabOffset{0.0f};
};

}  // namespace Engine
