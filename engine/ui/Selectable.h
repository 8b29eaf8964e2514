#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

class Graphic;
class RectTransform;

// Base of the controls a pointer can operate. Tracks hover, press and selection, and shows the state on
// its target graphic: a colour tint, or a scale of its own transform while pressed (Scale).
// A control works only while interactable and every enclosing canvas group allows interaction.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return m_interactable; }
    void setInteractable(bool on);
    // interactable and allowed by the enclosing canvas groups.
    bool IsInteractable() const;

    // Defaults to the graphic on the same object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);
    Transition transition() const { return m_transition; }
    void setTransition(Transition transition);
    const ColorBlock& colors() const { return m_colors; }
    void setColors(const ColorBlock& colors);
    // Uniform scale of this object while pressed, for the Scale transition.
    float pressedScale() const { return m_pressedScale; }
    void setPressedScale(float scale) { m_pressedScale = scale; }

    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return m_pointerDown; }
    bool isPointerInside() const { return m_pointerInside; }
    bool isSelected() const { return m_selected; }
    RectTransform* rectTransform() const;

    // Called by the event system when the selection moves to or away from this object.
    virtual void OnSelect();
    virtual void OnDeselect();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Re-applies the state's look; instant skips the fade.
    void ApplyState(bool instant);

private:
    SelectionState StateFor(bool interactable) const;
    glm::vec4 StateTint(SelectionState state) const;
    void RestoreScale();

    Ref<Graphic> m_targetGraphic;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    float m_pressedScale = 0.95f;
    bool m_interactable = true;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
    bool m_selected = false;
    // Colour fade in progress.
    glm::vec4 m_tintFrom{1.0f};
    glm::vec4 m_tintTo{1.0f};
    float m_fadeElapsed = 0.0f;
    bool m_fading = false;
    // Scale before the press scaled it.
    glm::vec3 m_restScale{1.0f};
    bool m_scaled = false;
    SelectionState m_lastState = SelectionState::Normal;
    bool m_lastGroupAllowed = true;
};

}  // namespace Engine
