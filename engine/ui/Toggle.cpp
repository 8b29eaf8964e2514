/*
 * Holds an on/off state that a toggle group can overrule. Clicks and setters go through Set, which
 * writes the state, lets an active group react, then updates the graphic and raises the event.
 * Enabling registers the toggle with its group and disabling removes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

Graphic* Toggle::graphic() const {
    return m_graphic.get();
}

void Toggle::setGraphic(Graphic* graphic) {
    m_graphic = graphic;
    ShowGraphic();
}

ToggleGroup* Toggle::group() const {
    return m_group.get();
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.get())
        old->UnregisterToggle(this);
    m_group = group;
    // An inactive toggle is not registered here; OnEnable does it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (m_isOn)
            group->NotifyToggleOn(this);
    }
}

void Toggle::setIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    const bool before = m_isOn;
    if (on == before)
        return;
    // Written before the group is asked, so AnyTogglesOn is called with the new state in place.
    m_isOn = on;
    ToggleGroup* g = m_group.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (m_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            m_isOn = true;  // the group keeps its last toggle on
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    // Compared with the state on entry, so a switch-off that the group refused raises no event.
    if (notify && m_isOn != before)
        onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = m_graphic.get())
        g->setCrossFadeAlpha(m_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    setIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.get()) {
        g->RegisterToggle(this);
        // Coming back on is announced to the group with notify off.
        if (m_isOn && g->isActiveAndEnabled())
            g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.get())
        g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.get())
        g->UnregisterToggle(this);
}

}  // namespace Engine
