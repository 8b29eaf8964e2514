/*
 * Folds the interactable, press, hover and selection flags into one SelectionState and shows it as
 * a tint or a scale. Event handlers and setters change a flag and then call ApplyState, which
 * picks the state through StateFor and either sets the look at once or starts a fade. Update
 * advances that fade and also polls the canvas groups, re-applying the state when the answer
 * differs from the one ApplyState last stored.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Selectable::setInteractable(bool on) {
    if (on == m_interactable)
        return;
    m_interactable = on;
    if (!on) {
        // Dropping the press keeps the control from coming back as Pressed when it is turned on
        // again. The hover flag stays, so it can come back Highlighted.
        m_pointerDown = false;
        RestoreScale();
    }
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::InteractionAllowedFor(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    return m_targetGraphic.get();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    if (Graphic* old = m_targetGraphic.get())
        old->setTint(glm::vec4(1.0f));
    m_targetGraphic = graphic;
    ApplyState(true);
}

void Selectable::setTransition(Transition transition) {
    if (Graphic* g = m_targetGraphic.get())
        g->setTint(glm::vec4(1.0f));
    // ApplyState touches the scale only under Scale, so a pressed control must get its rest scale
    // back before the switch.
    RestoreScale();
    m_transition = transition;
    ApplyState(true);
}

void Selectable::setColors(const ColorBlock& colors) {
    m_colors = colors;
    ApplyState(true);
}

RectTransform* Selectable::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    return StateFor(IsInteractable());
}

Selectable::SelectionState Selectable::StateFor(bool interactable) const {
    // The order of the tests is the priority. A press dragged off the control stops showing
    // Pressed but returns to it on re-entry, because m_pointerDown stays set. Selected hides
    // Highlighted.
    if (!interactable)
        return SelectionState::Disabled;
    if (m_pointerDown && m_pointerInside)
        return SelectionState::Pressed;
    if (m_selected)
        return SelectionState::Selected;
    if (m_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

glm::vec4 Selectable::StateTint(SelectionState state) const {
    glm::vec4 c{1.0f};
    switch (state) {
        case SelectionState::Normal:
            c = m_colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = m_colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = m_colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = m_colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = m_colors.disabledColor;
            break;
    }
    // The multiplier applies to alpha as well as to the colour channels.
    return c * m_colors.colorMultiplier;
}

void Selectable::RestoreScale() {
    // Does nothing unless a press scaled the object, so callers need not check first.
    if (m_scaled && transform()) {
        transform()->setLocalScale(m_restScale);
        m_scaled = false;
    }
}

void Selectable::ApplyState(bool instant) {
    // Without an object the setters only store their values; OnEnable applies the look later.
    if (!gameObject())
        return;
    // Both the group's answer and the state are stored for Update to compare against.
    m_lastGroupAllowed = CanvasGroup::InteractionAllowedFor(gameObject());
    SelectionState state = StateFor(m_interactable && m_lastGroupAllowed);
    m_lastState = state;
    if (m_transition == Transition::ColorTint) {
        Graphic* g = m_targetGraphic.get();
        if (!g)
            return;
        glm::vec4 target = StateTint(state);
        if (instant || m_colors.fadeDuration <= 0.0f || !isActiveAndEnabled()) {
            g->setTint(target);
            m_fading = false;
        } else if (target != m_tintTo || !m_fading) {
            // Starts from the tint on screen, so a fade cut short by a new state goes on without a
            // jump. A repeated call with the same target leaves the running fade alone.
            m_tintFrom = g->tint();
            m_tintTo = target;
            m_fadeElapsed = 0.0f;
            m_fading = m_tintFrom != m_tintTo;
        }
    } else if (m_transition == Transition::Scale) {
        if (state == SelectionState::Pressed) {
            // Only the first call of a press records the rest scale. Without this guard a second
            // call would take 0.95 as the rest scale and shrink to 0.9025.
            if (!m_scaled) {
                m_restScale = transform()->localScale();
                transform()->setLocalScale(m_restScale * m_pressedScale);
                m_scaled = true;
            }
        } else {
            RestoreScale();
        }
    }
}

void Selectable::Update() {
    // Enclosing groups may change without telling us.
    const bool allowed = CanvasGroup::InteractionAllowedFor(gameObject());
    if (allowed != m_lastGroupAllowed || StateFor(m_interactable && allowed) != m_lastState)
        ApplyState(false);
    if (!m_fading)
        return;
    Graphic* g = m_targetGraphic.get();
    if (!g) {
        m_fading = false;
        return;
    }
    // Unscaled time lets the fade finish while the game is paused.
    m_fadeElapsed += Time::unscaledDeltaTime();
    float t = m_colors.fadeDuration > 0.0f ? m_fadeElapsed / m_colors.fadeDuration : 1.0f;
    if (t >= 1.0f) {
        // Sets the exact target, since the last step usually overshoots t = 1.
        g->setTint(m_tintTo);
        m_fading = false;
    } else {
        g->setTint(m_tintFrom + (m_tintTo - m_tintFrom) * t);
    }
}

void Selectable::OnSelect() {
    m_selected = true;
    ApplyState(false);
}

void Selectable::OnDeselect() {
    m_selected = false;
    ApplyState(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    m_pointerDown = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Interactability is not tested here, so a press still ends if the control was blocked while
    // held.
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    m_pointerDown = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    ApplyState(false);
}

void Selectable::Awake() {
    if (!m_targetGraphic)
        m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Hover and press are forgotten but the selection is kept, so OnEnable can show Selected
    // straight away.
    m_pointerDown = false;
    m_pointerInside = false;
    RestoreScale();
    m_fading = false;
    if (Graphic* g = m_targetGraphic.get())
        g->setTint(glm::vec4(1.0f));
}

}  // namespace Engine
