/*
 * Keeps a set of toggles mutually exclusive. Toggles join and leave through registration, and
 * NotifyToggleOn switches off the others when one comes on. EnsureValidState repairs the set, but
 * on enable it runs only after Start has set m_started.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::Prune() {
    m_toggles.erase(
        std::remove_if(m_toggles.begin(), m_toggles.end(), [](const Ref<Toggle>& t) { return !t.valid(); }),
        m_toggles.end());
}

// Registering twice has no effect; list order matters, because the first entry is the one
// EnsureValidState turns on.
void ToggleGroup::RegisterToggle(Toggle* toggle) {
    Prune();
    Ref<Toggle> ref(toggle);
    if (std::find(m_toggles.begin(), m_toggles.end(), ref) == m_toggles.end())
        m_toggles.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    Ref<Toggle> ref(toggle);
    m_toggles.erase(std::remove(m_toggles.begin(), m_toggles.end(), ref), m_toggles.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : m_toggles)
        if (t.valid() && t->isOn())
            out.push_back(t.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (auto& t : m_toggles)
        if (t.valid() && t->isOn())
            return t.get();
    return nullptr;
}

// The flag is raised for the duration of the loop, then the group's own setting is put back.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = m_allowSwitchOff;
    m_allowSwitchOff = true;
    auto list = m_toggles;
    for (auto& t : list)
        if (t.valid())
            t->Set(false, notify);
    m_allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Iterates over a copy, since a listener run by Invoke may register or unregister toggles and
    // so change m_toggles.
    auto list = m_toggles;
    for (auto& t : list) {
        if (!t.valid() || t.get() == toggle || !t->isOn())
            continue;
        // Turned off directly: the group's own rule must not turn it back on.
        t->m_isOn = false;
        t->ShowGraphic();
        if (notify)
            t->onValueChanged.Invoke(false);
    }
}

// With A off and B and C on, B is the first active toggle, so C is turned off.
void ToggleGroup::EnsureValidState() {
    Prune();
    if (!m_allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty())
        m_toggles.front()->setIsOn(true);
    // Several on (set before they were grouped): keep the first.
    if (Toggle* first = GetFirstActiveToggle())
        NotifyToggleOn(first);
}

void ToggleGroup::Start() {
    m_started = true;
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    if (m_started)
        EnsureValidState();
}

}  // namespace Engine
